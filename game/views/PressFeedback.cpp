/*
 * Scales a button down while it is touched, through one touch listener.
 */
#include "game/views/PressFeedback.h"

#include "display/Touch.h"

namespace game {

void PressFeedback::attach(gpu::Button& button, double restScale) {
  gpu::Button* raw = &button;
  button.setScale(restScale);
  button.addTouchListener(&PRESSED_SCALE, [raw, restScale](const gpu::TouchEvent& event) {
    for (const gpu::Touch& touch : event.touches) {
      // Both phases start from restScale, so presses never add up: 0.5 becomes 0.47.
      if (touch.phase == gpu::TouchPhase::Began) raw->setScale(restScale * PRESSED_SCALE);
      if (touch.phase == gpu::TouchPhase::Ended) raw->setScale(restScale);
    }
  });
}

}  // namespace game
