/*
 * Advances a keyframe index between steps, with optional holding, skipping and wrapping.
 */
#include "game/views/KeyframeStepper.h"

#include <algorithm>

namespace game {

void KeyframeStepper::beginStep(int& index) const {
  if (wrap == Wrap::AtStart && index >= bound) index = 0;
}

void KeyframeStepper::endStep(int& index) {
  bool advance = true;
  if (framesPerRecord) {
    advance = frameCounter >= *framesPerRecord;
    // The reset counter is counted up again at once, so with N = 2 the advances fall on steps 3, 5
    // and 7.
    if (advance) frameCounter = 0;
    ++frameCounter;
  }
  if (advance) {
    ++index;
    while (std::find(skipped.begin(), skipped.end(), index) != skipped.end()) ++index;
  }
  if (wrap == Wrap::AfterAdvance && index >= bound) index = 0;
}

}  // namespace game
