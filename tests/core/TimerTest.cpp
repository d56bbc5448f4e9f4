/*
 * Checks timeouts and intervals on a loop whose virtual clock moves only when a test advances it.
 * Timers are checked once a turn, so one that falls due between two turns fires on the later one.
 * The tests cover the order within a turn, clearing timers before, during and after they fire, and
 * timers created by a running timer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Loop.h"

namespace {

struct Timers : ::testing::Test {
  std::shared_ptr<core::VirtualClock> clock = std::make_shared<core::VirtualClock>();
  // Built from the clock declared above it, and current while the test runs, so the free timer
  // functions reach this loop.
  core::Loop loop{clock};
  std::vector<int> fired;
};

TEST_F(Timers, DueInTheSameTurnRunInDueThenCreationOrder) {
  core::setTimeout([&] { fired.push_back(30); }, 30);
  core::setTimeout([&] { fired.push_back(10); }, 10);
  // 21 and 22 are both due at 20 ms; the last digit tells which was created first. The single turn
  // to 50 ms makes all four due together.
  core::setTimeout([&] { fired.push_back(21); }, 20);
  core::setTimeout([&] { fired.push_back(22); }, 20);
  loop.advanceFrames(1, 50);
  EXPECT_EQ(fired, (std::vector<int>{10, 21, 22, 30}));
}

TEST_F(Timers, TimeoutFiresOnTheFirstTurnAtOrAfterItsDueTime) {
  core::setTimeout([&] { fired.push_back(static_cast<int>(loop.nowMillis())); }, 100);
  loop.advanceFrames(6, 16);  // 96 ms
  EXPECT_TRUE(fired.empty());
  loop.advanceFrames(1, 16);
  // Five more turns would reveal a second firing. The one expected is at 7 x 16 = 112 ms.
  loop.advanceFrames(5, 16);
  EXPECT_EQ(fired, (std::vector<int>{112}));
}

TEST_F(Timers, ClearingAFiredOrUnknownIdChangesNothing) {
  const core::TimerId first = core::setTimeout([&] { fired.push_back(1); }, 10);
  core::setTimeout([&] { fired.push_back(2); }, 100);
  loop.advanceFrames(1, 20);
  core::clearTimeout(first);
  // An id that was not handed out here, and below it a timeout's id given to clearInterval.
  // Neither may disturb the second timer, which fires on the turn at 120 ms.
  core::clearTimeout(987654);
  core::clearInterval(first);
  loop.advanceFrames(5, 20);
  EXPECT_EQ(fired, (std::vector<int>{1, 2}));
}

TEST_F(Timers, TimerClearedByAnEarlierTimerOfTheSameTurnDoesNotRun) {
  core::TimerId second = 0;
  // Both timers fall due on the turn at 20 ms. This one was created first and so runs first,
  // reading the other's id by reference.
  core::setTimeout([&] { core::clearTimeout(second); }, 10);
  second = core::setTimeout([&] { fired.push_back(2); }, 10);
  loop.advanceFrames(2, 20);
  EXPECT_TRUE(fired.empty());
}

TEST_F(Timers, IntervalRepeatsUntilClearedEvenFromItsOwnCallback) {
  core::TimerId id = 0;
  id = core::setInterval([&] {
    fired.push_back(static_cast<int>(loop.nowMillis()));
    if (fired.size() == 3) core::clearInterval(id);
  }, 100);
  // Twenty turns reach 1000 ms, enough for ten firings if the clear from inside the callback did
  // not hold.
  loop.advanceFrames(20, 50);
  EXPECT_EQ(fired, (std::vector<int>{100, 200, 300}));
}

TEST_F(Timers, TimerSetDuringATurnWaitsForALaterTurn) {
  core::setTimeout([&] {
    fired.push_back(1);
    // Due immediately, yet it must not run in the turn that created it.
    core::setTimeout([&] { fired.push_back(2); }, 0);
  }, 10);
  loop.advanceFrames(1, 20);
  EXPECT_EQ(fired, (std::vector<int>{1}));
  loop.advanceFrames(1, 20);
  EXPECT_EQ(fired, (std::vector<int>{1, 2}));
}

TEST_F(Timers, RunWithNothingElseInTheLoop) {
  // No hooks at all (nothing on stage): timers still run.
  core::setInterval([&] { fired.push_back(0); }, 16);
  // The interval equals the step, so each of the four turns fires it once.
  loop.advanceFrames(4, 16);
  EXPECT_EQ(fired.size(), 4u);
}

}  // namespace
