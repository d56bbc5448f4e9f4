#pragma once

#include <optional>
#include <vector>

namespace game {

// How a keyframe animation moves its shared index from one step to the
// next. A step reads the index after beginStep, applies that record from
// every track, then calls endStep.
struct KeyframeStepper {
  enum class Wrap {
    AfterAdvance,  // the index wraps once it reaches `bound` after an advance
    AtStart,       // a step that starts with the index at `bound` or beyond wraps first
  };

  // The track length (AfterAdvance) or the class's own bound (AtStart).
  int bound = 0;
  Wrap wrap = Wrap::AfterAdvance;
  // Unset: one record each step. N: the frame counter advances the index
  // once it has counted N steps, so the very first record lasts N + 1 steps.
  std::optional<unsigned> framesPerRecord;
  // Records never applied: the advance moves straight past them.
  std::vector<int> skipped;
  unsigned frameCounter = 0;

  void beginStep(int& index) const;
  void endStep(int& index);
};

}  // namespace game
