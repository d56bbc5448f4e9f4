/*
 * Checks what happens when code run by the loop throws. An ordinary exception is counted and
 * reported, and the turn goes on; a fatal fault or exhausted memory leaves the loop as an
 * exception. The fixture sends report lines to a vector through the process-wide Faults settings.
 * The last tests cover the fixed step, which moves a virtual clock by one frame interval a turn.
 */
#include "core/Faults.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Loop.h"

namespace {

using core::Loop;
using core::Phase;

// A loop on a virtual clock whose fault reports are collected.
struct FaultyLoop : ::testing::Test {
  // The settings are shared by the whole process, so earlier counts and remembered messages are
  // cleared before the sink is set.
  FaultyLoop() {
    core::Faults::reset();
    core::Faults::setProgramName("faulty");
    core::Faults::setSink([this](const std::string& line) { reports.push_back(line); });
  }
  ~FaultyLoop() override {
    // The sink holds `this`, so it is detached before the reports vector is destroyed.
    core::Faults::setSink({});
    core::Faults::setProgramName({});
    core::Faults::reset();
  }

  std::shared_ptr<core::VirtualClock> clock = std::make_shared<core::VirtualClock>();
  Loop loop{clock};
  std::vector<std::string> reports;
};

TEST_F(FaultyLoop, AThrowingHookTimerOrCompletionIsReportedOnceAndTheRestOfTheTurnRuns) {
  int after = 0;
  loop.addHook(Phase::Frame, [] { throw std::runtime_error("broken listener"); });
  loop.addHook(Phase::Frame, [&] { ++after; });
  core::setInterval([] { throw std::runtime_error("broken interval"); }, 1);
  core::setInterval([&] { ++after; }, 1);
  // Each turn raises three faults and lets the two sound callbacks run: nine faults and six calls
  // after three turns. Only the first of each kind is reported, in phase order. A completion runs
  // once and has to be posted anew each turn, unlike the interval and the hook.
  for (int i = 0; i < 3; ++i) {
    core::post([] { throw std::runtime_error("broken completion"); });
    loop.advanceFrames(1, 16);
  }

  EXPECT_EQ(after, 6);
  EXPECT_EQ(reports, (std::vector<std::string>{"faulty: fault in a timer: broken interval",
                                               "faulty: fault in an asynchronous completion: broken completion",
                                               "faulty: fault in the per-frame phase: broken listener"}));
  EXPECT_EQ(core::Faults::count(), 9u);
}

TEST_F(FaultyLoop, TheSameMessageFromAnotherPlaceIsANewFault) {
  // The result tells whether the fault is new. Place and message together identify it.
  EXPECT_TRUE(core::Faults::report("a timer", "x"));
  EXPECT_FALSE(core::Faults::report("a timer", "x"));
  EXPECT_TRUE(core::Faults::report("a tween", "x"));
}

TEST_F(FaultyLoop, AFatalFaultOrExhaustedMemoryEndsTheRun) {
  loop.addHook(Phase::Frame, [] { throw core::FatalFault("cannot go on"); });
  EXPECT_THROW(loop.run(10), core::FatalFault);
  // The turn that threw does not count as a finished frame.
  EXPECT_EQ(loop.frameCount(), 0u);

  // The newest loop becomes the current one, so the timeout lands here, away from the throwing
  // hook of the first loop.
  Loop other{clock};
  core::setTimeout([] { throw std::bad_alloc(); }, 0);
  EXPECT_THROW(other.runOneFrame(), std::bad_alloc);
  EXPECT_TRUE(reports.empty());
}

TEST_F(FaultyLoop, AFixedStepAdvancesTheClockOneIntervalATurnWithoutWaiting) {
  std::vector<double> seen;
  loop.addHook(Phase::Frame, [&] { seen.push_back(loop.nowMillis()); });
  loop.setFrameIntervalMillis(1000.0 / 60.0);
  loop.setFixedStep(true);
  // An hour of frames would take an hour if the turns were paced.
  loop.run(60 * 3600);
  ASSERT_EQ(seen.size(), 60u * 3600u);
  // The clock moves before the hooks run, so the first frame sees one interval and not 0. After
  // 216000 steps the sum is 3600000 ms, with a small tolerance for accumulated rounding.
  EXPECT_DOUBLE_EQ(seen.front(), 1000.0 / 60.0);
  EXPECT_NEAR(seen.back(), 3600.0 * 1000.0, 1e-3);
}

TEST(FixedStep, NeedsAVirtualClock) {
  // A loop made without a clock argument has no virtual clock to step, so the request is refused
  // with an exception.
  Loop loop;
  EXPECT_THROW(loop.setFixedStep(true), std::logic_error);
}

}  // namespace
