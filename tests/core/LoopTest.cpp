/*
 * Checks the order of work within one turn of the loop, and which turn newly added or posted work
 * belongs to. Most tests drive the loop by hand on a virtual clock, so time moves only as they
 * ask. The free functions setTimeout and post act on the current loop, which is the latest one
 * still alive. The remaining cases cover ending a run, pacing against real time and posting from
 * another thread.
 */
#include "core/Loop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using core::Loop;
using core::Phase;

struct VirtualLoop : ::testing::Test {
  // Declared before the loop, because members are initialised in order and the loop is built from
  // this clock.
  std::shared_ptr<core::VirtualClock> clock = std::make_shared<core::VirtualClock>();
  Loop loop{clock};
};

TEST_F(VirtualLoop, OneTurnRunsThePhasesInOrder) {
  std::vector<std::string> order;
  // Added in reverse, so only the phase decides the order.
  loop.addHook(Phase::Present, [&] { order.push_back("present"); });
  loop.addHook(Phase::Draw, [&] { order.push_back("draw"); });
  loop.addHook(Phase::Frame, [&] { order.push_back("frame"); });
  loop.addHook(Phase::Tweens, [&] { order.push_back("tweens"); });
  loop.addHook(Phase::Posted, [&] { order.push_back("posted hook"); });
  loop.addHook(Phase::Timers, [&] { order.push_back("timers hook"); });
  loop.addHook(Phase::Input, [&] { order.push_back("input"); });
  // A timeout of 0 is due at once. Expired timers run before the hooks of the Timers phase, and
  // completions before those of the Posted phase, so each sits just ahead of its hook in the
  // expected order.
  core::setTimeout([&] { order.push_back("timeout"); }, 0);
  core::post([&] { order.push_back("completion"); });

  loop.runOneFrame();

  const std::vector<std::string> expected = {"input",       "timeout", "timers hook", "completion",
                                             "posted hook", "tweens",  "frame",       "draw",
                                             "present"};
  EXPECT_EQ(order, expected);
}

TEST_F(VirtualLoop, HookRemovedByAnEarlierHookOfTheSamePhaseDoesNotRun) {
  int laterRuns = 0;
  core::HookId later = 0;
  // `later` is captured by reference because its id is known only after the next line. On the
  // second turn the same removal is repeated for a hook already gone.
  loop.addHook(Phase::Frame, [&] { loop.removeHook(later); });
  later = loop.addHook(Phase::Frame, [&] { ++laterRuns; });
  loop.runOneFrame();
  loop.runOneFrame();
  EXPECT_EQ(laterRuns, 0);
}

TEST_F(VirtualLoop, HookAddedDuringATurnFirstRunsOnTheNext) {
  int added = 0;
  bool once = false;
  loop.addHook(Phase::Frame, [&] {
    // The flag limits this to one added hook, so a count of 1 after the second turn shows that it
    // ran exactly once.
    if (!once) {
      once = true;
      loop.addHook(Phase::Frame, [&] { ++added; });
    }
  });
  loop.runOneFrame();
  EXPECT_EQ(added, 0);
  loop.runOneFrame();
  EXPECT_EQ(added, 1);
}

TEST_F(VirtualLoop, AdvanceFramesMovesTheClockBeforeEachTurn) {
  std::vector<double> seen;
  loop.addHook(Phase::Frame, [&] { seen.push_back(loop.nowMillis()); });
  loop.advanceFrames(3, 16);
  // The clock moves first, so the first turn sees 16 and not 0.
  EXPECT_EQ(seen, (std::vector<double>{16, 32, 48}));
  EXPECT_EQ(loop.frameCount(), 3u);
}

TEST_F(VirtualLoop, RunStopsAtTheFrameLimitOrOnExit) {
  loop.setFrameIntervalMillis(0);
  loop.run(5);
  EXPECT_EQ(loop.frameCount(), 5u);

  loop.addHook(Phase::Frame, [&] {
    // frameCount() counts finished turns. It is 7 during the eighth turn, which still completes
    // after the request, so the run ends at 8.
    if (loop.frameCount() == 7) loop.requestExit();
  });
  loop.run();
  EXPECT_EQ(loop.frameCount(), 8u);
}

// Turns that take no time at all would let a fixed-step clock run ahead of
// work going on in real time: while it goes on, each lasts a frame's time.
TEST_F(VirtualLoop, AFixedStepKeepsToRealTimeOnlyWhileAskedTo) {
  loop.setFixedStep(true);
  loop.setFrameIntervalMillis(20);
  int busyTurns = 3;
  // The condition is true three times and false from then on. With one question a turn, three
  // turns of 20 ms must take at least 60 ms of real time.
  loop.keepToRealTimeWhile([&busyTurns] { return busyTurns-- > 0; });
  const auto start = std::chrono::steady_clock::now();
  loop.run(3);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(60));
  EXPECT_DOUBLE_EQ(clock->monotonicMillis(), 60) << "the clock still moves a step a turn";

  // These turns are no longer held back, yet the clock still gains 20 ms for each: 60 + 20000 =
  // 20060.
  loop.run(1000);
  EXPECT_DOUBLE_EQ(clock->monotonicMillis(), 60 + 1000 * 20);
}

TEST_F(VirtualLoop, PostedCompletionNeverRunsInsideThePostingCall) {
  std::vector<int> order;
  core::post([&] {
    order.push_back(1);
    // Posted from a completion: waits for the following turn.
    core::post([&] { order.push_back(3); });
  });
  // Queued before the loop runs, so it belongs to the first turn together with 1. The nested 3 is
  // posted during that turn and has to wait.
  core::post([&] { order.push_back(2); });
  EXPECT_TRUE(order.empty());

  loop.runOneFrame();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  loop.runOneFrame();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Loops, TheLatestLoopStillAliveIsCurrentWhateverTheOrderTheyGo) {
  auto clock = std::make_shared<core::VirtualClock>();
  auto first = std::make_unique<Loop>(clock);
  auto second = std::make_unique<Loop>(clock);
  EXPECT_EQ(&Loop::current(), second.get());
  // Destroying the older loop must not disturb the current one. Once the second is gone as well
  // there is no current loop, and asking for it throws.
  first.reset();
  EXPECT_EQ(&Loop::current(), second.get());
  second.reset();
  EXPECT_FALSE(Loop::exists());
  EXPECT_THROW(Loop::current(), std::logic_error);
}

TEST_F(VirtualLoop, CompletionPostedFromAnotherThreadRunsOnTheLoop) {
  const auto mainThread = std::this_thread::get_id();
  std::thread::id ranOn;
  // Posts through the loop's scheduler from the worker, while the callback itself is left for the
  // loop's thread.
  std::thread worker([&] { loop.scheduler().post([&] { ranOn = std::this_thread::get_id(); }); });
  // Joining first makes sure the completion is queued before the turn that should run it.
  worker.join();
  loop.runOneFrame();
  EXPECT_EQ(ranOn, mainThread);
}

}  // namespace
