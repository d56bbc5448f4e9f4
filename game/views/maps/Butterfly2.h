#pragma once

#include "game/views/maps/Butterfly.h"

namespace game {

// A butterfly beating its wings in place over its body: 12 records a wing,
// one beat every 12 frames. Positions scale by the ratio it was built with,
// which its textures must be rasterised at.
class Butterfly2 : public Butterfly {
 public:
  // A ratio of 0 means fitInRatio as it is now.
  Butterfly2(gpu::TexturePtr wing, gpu::TexturePtr body, double ratio = 0);

  // Multiplies every position; fixed at construction.
  double ratio = 0;

 protected:
  double stepRatio() const override { return ratio; }
};

}  // namespace game
