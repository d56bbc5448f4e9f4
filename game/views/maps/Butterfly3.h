#pragma once

#include "game/views/maps/Butterfly.h"

namespace game {

// A butterfly of the map beating its wings in place over its body: 11
// records a wing, one beat every 11 frames. Positions scale by fitInRatio at
// each step; the textures must be rasterised at that scale.
class Butterfly3 : public Butterfly {
 public:
  Butterfly3(gpu::TexturePtr wing, gpu::TexturePtr body);
};

}  // namespace game
