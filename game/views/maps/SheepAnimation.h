#pragma once

#include <vector>

#include "display/Image.h"
#include "display/Sprite.h"
#include "display/Texture.h"

namespace game {

// A flip-book on one image: each texture of the list shows for two display
// frames, and the list loops. The textures stay the caller's.
class SheepAnimation : public gpu::Sprite {
 public:
  // Shows the first texture; throws std::invalid_argument for an empty list.
  explicit SheepAnimation(std::vector<gpu::TexturePtr> textures);

  void enable();
  void disable();
  // Stops the flip-book; releases nothing.
  void destroy();

  std::vector<gpu::TexturePtr> _textures;
  gpu::ImagePtr image;
  int currentIndex = 0;
  // Frames stepped while enabled; kept across disable so the two-frame phase goes on.
  int frameCounter = 0;

 private:
  void handleEnterFrame();
};

}  // namespace game
