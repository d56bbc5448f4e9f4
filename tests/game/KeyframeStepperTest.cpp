/*
 * Checks the rules by which an animation index moves through its records: where it wraps, which
 * records it skips and how many steps each one lasts. Each case sets up a stepper, walks it from
 * index 0 and compares the records applied with a list written out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/views/KeyframeStepper.h"

namespace {

using game::KeyframeStepper;

// The record each of `steps` steps applies.
std::vector<int> walk(KeyframeStepper stepper, int steps) {
  std::vector<int> applied;
  int index = 0;
  for (int i = 0; i < steps; ++i) {
    // beginStep may change the index, so the record is noted after it; endStep then moves the
    // index on for the next round.
    stepper.beginStep(index);
    applied.push_back(index);
    stepper.endStep(index);
  }
  return applied;
}

// An empty framesPerRecord moves on at every step; a number holds each record for several steps.
KeyframeStepper rules(int bound, KeyframeStepper::Wrap wrap, std::optional<unsigned> framesPerRecord,
                      std::vector<int> skipped = {}) {
  KeyframeStepper s;
  s.bound = bound;
  s.wrap = wrap;
  s.framesPerRecord = framesPerRecord;
  s.skipped = std::move(skipped);
  return s;
}

TEST(KeyframeStepperTest, RecordsAppliedStepByStep) {
  using Wrap = KeyframeStepper::Wrap;
  struct Case {
    std::string what;
    KeyframeStepper stepper;
    int steps;
    std::vector<int> applied;
  };
  // The two wraps differ in when an index at the bound returns to 0: AfterAdvance at the end of a
  // step, AtStart at the beginning of the next. The applied records look alike, as both act before
  // the index is used.
  const std::vector<Case> cases{
      {"one record a frame, every record once a cycle", rules(4, Wrap::AfterAdvance, {}), 9,
       {0, 1, 2, 3, 0, 1, 2, 3, 0}},
      {"a skipped record is never applied and shortens the cycle", rules(10, Wrap::AfterAdvance, {}, {7}), 11,
       {0, 1, 2, 3, 4, 5, 6, 8, 9, 0, 1}},
      {"skipping the last record wraps at once", rules(4, Wrap::AfterAdvance, {}, {3}), 5, {0, 1, 2, 0, 1}},
      {"a bound below the length at the start leaves the last record out", rules(3, Wrap::AtStart, {}), 7,
       {0, 1, 2, 0, 1, 2, 0}},
      {"every N frames: the first record lasts N + 1, later ones N, also after the wrap",
       rules(3, Wrap::AtStart, 2u), 13, {0, 0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2}},
      {"every N frames wrapping after the advance", rules(2, Wrap::AfterAdvance, 3u), 11,
       {0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1}},
  };
  // walk takes the stepper by value, so the case keeps its own unchanged.
  for (const Case& c : cases) EXPECT_EQ(walk(c.stepper, c.steps), c.applied) << c.what;
}

}  // namespace
