#pragma once

#include <memory>
#include <vector>

#include "display/Image.h"
#include "display/Sprite.h"
#include "game/views/FrameRecord.h"
#include "game/views/KeyframeStepper.h"

namespace game {

// The sleeping sheep of the pause overlay with the Z letters rising over
// it: two flip-book tracks of 24 records, each picture shown for two steps,
// one step per frame on stage. The first step is made at construction.
// Needs the play-view textures registered.
class PauseAnimation : public gpu::Sprite {
 public:
  PauseAnimation();

  // Stops the stepping.
  void destroy();

  std::vector<gpu::ImagePtr> sleepImages;
  std::vector<gpu::ImagePtr> zImages;
  std::vector<FrameRecord> sheepArray;
  std::vector<FrameRecord> zArray;
  int index2 = 0;

 private:
  void handleEnterFrame();

  KeyframeStepper stepper_;
};

}  // namespace game
