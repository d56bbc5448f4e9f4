#pragma once

#include <memory>
#include <vector>

#include "display/Sprite.h"
#include "display/Texture.h"
#include "game/views/maps/SnowParticle.h"
#include "media/Bitmap.h"

namespace game {

// The map's snowfall: 300 flakes falling inside a 726 x 600 design-unit area,
// each seen only over the mask. The flake texture stays the caller's; the
// mask's pixels are released when the snow is destroyed.
class Snow : public gpu::Sprite {
 public:
  static constexpr int FLAKES = 300;
  // The holder's place in the snow, and the flakes' area in the holder, in design units.
  static constexpr double HOLDER_X = 1198.25;
  static constexpr double HOLDER_Y = 588.15;
  static constexpr double AREA_WIDTH = 726;
  static constexpr double AREA_HEIGHT = 600;

  // Makes the flakes and starts them at once.
  Snow(gpu::TexturePtr texture, media::BitmapPtr mask);

  // Takes off and destroys each flake in order, then the holder.
  void destroy();

  std::shared_ptr<gpu::Sprite> holder;
  std::vector<std::shared_ptr<SnowParticle>> items;
};

}  // namespace game
