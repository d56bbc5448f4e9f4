#pragma once

#include "display/Button.h"

namespace game {

// Press feedback for buttons of the GPU tree: while pressed, the button
// shrinks about its pivot (set it to its middle) and takes its rest scale
// back when the touch ends.
class PressFeedback {
 public:
  static constexpr double PRESSED_SCALE = 0.94;

  PressFeedback() = delete;

  static void attach(gpu::Button& button, double restScale = 1);
};

}  // namespace game
