#pragma once

#include "game/views/maps/Butterfly.h"

namespace game {

// A butterfly of the map beating its wings in place: 15 records a wing, of
// which record 7 is never shown, so a beat lasts 14 frames. Wings below the
// body. Positions scale by fitInRatio at each step; the textures must be
// rasterised at that scale.
class Butterfly1 : public Butterfly {
 public:
  Butterfly1(gpu::TexturePtr wing, gpu::TexturePtr body);
};

}  // namespace game
