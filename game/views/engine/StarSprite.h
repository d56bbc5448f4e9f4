#pragma once

#include "display/Sprite.h"

namespace game {

// One star of a burst: a container whose fields its burst steps each frame.
class StarSprite : public gpu::Sprite {
 public:
  // Frames stepped (used by the burst's holder).
  double cnt = 0;
  // Spin in degrees per frame, and the fade rate.
  double speed = 0;
  // Velocity in steps of 3 design units per frame.
  double movSpdX = 0;
  double movSpdY = 0;
  // The alpha before it is limited to 0..1, so a star stays opaque a while.
  double alpha2 = 0;
};

}  // namespace game
