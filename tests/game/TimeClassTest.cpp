/*
 * Drives a countdown through setting, ticking, finishing, pausing, resuming and time bonuses
 * without real waiting. Time moves only when a test advances the virtual clock, and events are
 * raised only when the stage steps a frame; the getters read the clock directly, so several tests
 * never run a frame. A run is described by secondsToReach and the whole seconds counted since its
 * start, and their difference is the time left. The tests also watch the timer's frame listener,
 * which is present just while a run is being stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Loop.h"
#include "display/Stage.h"
#include "game/views/engine/TimeClass.h"

namespace {

using game::TimeClass;

// A countdown on a stage, on a virtual clock; each frame is stepped by hand
// and every event it raises is written down with the seconds left then.
class TimeClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage->addChild(timer);
    timer->addEventListener(TimeClass::TIME_TICKING, this,
                            [this](core::Event&) { events.push_back("tick " + std::to_string(int(timer->getTimeLeft()))); });
    timer->addEventListener(TimeClass::TIME_FINISHED, this, [this](core::Event&) { events.push_back("finished"); });
  }

  // Moves the clock by ms, then runs one frame.
  void frameAfter(double ms) {
    // The clock moves first so that the frame already sees the new time.
    clock->advance(ms);
    stage->advanceFrame();
  }

  std::shared_ptr<core::VirtualClock> clock = std::make_shared<core::VirtualClock>();
  // Members are built in order of declaration, so the clock must stand before the loop that takes
  // it.
  core::Loop loop{clock};
  std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(1024, 768);
  std::shared_ptr<TimeClass> timer = std::make_shared<TimeClass>();
  std::vector<std::string> events;
};

TEST_F(TimeClassTest, SetLengthsReadAsWholeSecondsAndMinutesColonSeconds) {
  struct Case {
    double minutes, seconds, left;
    const char* text;
  };
  // Seconds above 59 carry over: 2 min 90 s is 210 s, or 03:30. Minutes wrap at the hour: 4530 s
  // is 75 min 30 s and shows as 15:30, while getTimeLeft still gives the full 4530.
  for (const Case& c : std::vector<Case>{{1, 0, 60, "01:00"},
                                         {0, 59, 59, "00:59"},
                                         {0, 5, 5, "00:05"},
                                         {10, 0, 600, "10:00"},
                                         {2, 90, 210, "03:30"},
                                         {75, 30, 4530, "15:30"}}) {
    timer->setCountdownFrom(c.minutes, c.seconds);
    EXPECT_EQ(timer->getTimeLeft(), c.left) << c.minutes << " min " << c.seconds << " s";
    EXPECT_EQ(timer->secondsToReach, c.left);
    EXPECT_EQ(timer->getFormatedTime(), c.text) << "hours are not shown";
    EXPECT_EQ(timer->getPercentTime(), 1.0);
  }
}

TEST_F(TimeClassTest, SecondsRoundHalfUpSoAMinuteEndsAfter59AndAHalfSeconds) {
  timer->setCountdownFrom(1, 0);
  struct Case {
    double atMs;
    const char* text;
  };
  double at = 0;
  // The elapsed time is what gets rounded: 499 ms counts as 0 and leaves 60, 500 ms counts as 1
  // and leaves 59. At 59500 ms it counts as 60 and nothing is left; later times stay at zero
  // rather than going negative.
  for (const Case& c : std::vector<Case>{{0, "01:00"},
                                         {499, "01:00"},
                                         {500, "00:59"},
                                         {1499, "00:59"},
                                         {1500, "00:58"},
                                         {50499, "00:10"},
                                         {50500, "00:09"},
                                         {59499, "00:01"},
                                         {59500, "00:00"},
                                         {90000, "00:00"}}) {
    // The table holds times since the start, but the clock takes steps, so the row at 1499
    // advances it by 999.
    clock->advance(c.atMs - at);
    at = c.atMs;
    EXPECT_EQ(timer->getFormatedTime(), c.text) << "at " << c.atMs << " ms";
  }
}

TEST_F(TimeClassTest, TheLastFrameTicksAtZeroThenFinishesOnceAndStops) {
  timer->setCountdownFrom(1, 0);
  frameAfter(59499);
  EXPECT_EQ(events, (std::vector<std::string>{"tick 1"}));
  // One millisecond takes the elapsed time over the rounding edge. The same frame raises the last
  // tick and then the finish, in that order.
  frameAfter(1);
  EXPECT_EQ(events, (std::vector<std::string>{"tick 1", "tick 0", "finished"}));
  EXPECT_FALSE(timer->hasFrameListener(timer.get()));
  frameAfter(1000);
  frameAfter(1000);
  EXPECT_EQ(events.size(), 3u) << "nothing after the end";
}

TEST_F(TimeClassTest, ZeroSecondsLeftFinishesInTheNextStepWithoutTimePassing) {
  timer->setCountdownFrom(0, 0);
  EXPECT_TRUE(events.empty()) << "a set raises nothing by itself";
  stage->advanceFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"tick 0", "finished"}));
}

TEST_F(TimeClassTest, AListenerThatSetsANewCountdownOnFinishingKeepsIt) {
  // Registered under another owner, so the fixture's own listener stays and logs "finished" as
  // well. The timer must not stop itself after raising this event, or it would undo the run that
  // the listener has just started.
  timer->addEventListener(TimeClass::TIME_FINISHED, &events, [this](core::Event&) { timer->setCountdownFrom(0, 3); });
  timer->setCountdownFrom(0, 1);
  // Half a second rounds up to 1, which is the whole countdown.
  frameAfter(500);
  ASSERT_EQ(events.back(), "finished");
  frameAfter(1000);
  EXPECT_EQ(events.back(), "tick 2") << "the new run is being stepped";
}

TEST_F(TimeClassTest, ASetWhileCountingRestartsTheRunWithOneStepPerFrame) {
  timer->setCountdownFrom(1, 0);
  frameAfter(10000);
  timer->setCountdownFrom(0, 30);
  // The second set must not add a second frame listener, or the next frame would log "tick 30"
  // twice.
  timer->setCountdownFrom(0, 30);
  frameAfter(0);
  EXPECT_EQ(events, (std::vector<std::string>{"tick 50", "tick 30"}));
  EXPECT_EQ(timer->getElapsedTime(), 0);
}

TEST_F(TimeClassTest, ASetAfterTheEndStartsAFreshCountdown) {
  timer->setCountdownFrom(0, 2);
  frameAfter(1500);
  frameAfter(0);
  ASSERT_EQ(events.back(), "finished");
  timer->setCountdownFrom(0, 2);
  EXPECT_EQ(timer->getTimeLeft(), 2);
  EXPECT_EQ(timer->getElapsedTime(), 0);
  frameAfter(16);
  EXPECT_EQ(events.back(), "tick 2");
}

TEST_F(TimeClassTest, ATimeBonusLiftsTheSecondsLeftAboveTheSetLength) {
  timer->setCountdownFrom(1, 0);
  clock->advance(5000);
  ASSERT_EQ(timer->getTimeLeft(), 55);
  const double counted = timer->secondsToReach - timer->getTimeLeft();
  // The bonus raises secondsToReach and the time left by the same 10, so the 5 seconds counted
  // stay as they are. The set length of 60 is still the divisor, which takes the percentage above
  // 1.
  timer->increeseTiemLimit(10);
  EXPECT_EQ(timer->getTimeLeft(), 65);
  EXPECT_EQ(timer->secondsToReach - timer->getTimeLeft(), counted);
  EXPECT_DOUBLE_EQ(timer->getPercentTime(), 65.0 / 60.0);
  EXPECT_EQ(timer->getFormatedTime(), "01:05");
}

TEST_F(TimeClassTest, AResumeCountsOnFromTheWholeSecondsLeftAtThePause) {
  timer->setCountdownFrom(1, 0);
  frameAfter(39600);  // 39.6 s counts as 40
  timer->pause();
  EXPECT_FALSE(timer->hasFrameListener(timer.get()));
  frameAfter(30000);
  EXPECT_EQ(events.size(), 1u) << "no ticks while paused";
  timer->resume();
  // The new run starts from the rounded 20 seconds, so the 0.4 s rounded up at the pause is not
  // given back. The whole countdown takes 39.6 + 19.5 = 59.1 s of running time.
  EXPECT_EQ(timer->secondsToReach, 20);
  EXPECT_EQ(timer->getTimeLeft(), 20);
  EXPECT_EQ(timer->secondsToReach - timer->getTimeLeft(), 0) << "counts from 0 again";
  EXPECT_DOUBLE_EQ(timer->getPercentTime(), 20.0 / 60.0) << "the set length stays the denominator";
  frameAfter(19499);
  EXPECT_EQ(events.back(), "tick 1");
  frameAfter(1);
  EXPECT_EQ(events.back(), "finished");
}

TEST_F(TimeClassTest, ElapsedTimeSumsTheRunsAndLeavesOutThePauses) {
  timer->setCountdownFrom(5, 0);
  clock->advance(3000);
  timer->pause();
  clock->advance(10000);
  timer->resume();
  clock->advance(2000);
  timer->pause();
  clock->advance(7000);
  timer->resume();
  clock->advance(1500);
  // 3000 + 2000 + 1500 ms; the 17000 ms spent paused are left out, and nothing is rounded to
  // seconds here.
  EXPECT_EQ(timer->getElapsedTime(), 6500);
  timer->setCountdownFrom(5, 0);
  EXPECT_EQ(timer->getElapsedTime(), 0) << "a set starts the play time again";
}

TEST_F(TimeClassTest, ATimeBonusTakenWhilePausedSurvivesTheResume) {
  timer->setCountdownFrom(1, 0);
  clock->advance(40000);
  timer->pause();
  // 20 seconds are left at the pause. The bonus must reach that stored remainder, since the resume
  // builds the new run from it: 20 + 10 = 30.
  timer->increeseTiemLimit(10);
  clock->advance(5000);
  timer->resume();
  EXPECT_EQ(timer->getTimeLeft(), 30);
  timer->pause();
  timer->resume();
  EXPECT_EQ(timer->getTimeLeft(), 30) << "counted once";
}

TEST_F(TimeClassTest, PauseAndResumeWithoutTheirCounterpartChangeNothing) {
  // No countdown has been set yet, so neither call may start the stepping or add play time.
  timer->pause();
  timer->resume();
  EXPECT_FALSE(timer->hasFrameListener(timer.get()));
  EXPECT_EQ(timer->getElapsedTime(), 0);
  stage->advanceFrame();
  EXPECT_TRUE(events.empty());

  timer->setCountdownFrom(1, 0);
  clock->advance(10000);
  timer->resume();
  EXPECT_EQ(timer->secondsToReach, 60) << "a resume without a pause keeps the run";
  EXPECT_EQ(timer->getTimeLeft(), 50);
}

TEST_F(TimeClassTest, MovingTheWallClockNeitherFreezesNorEndsTheCountdown) {
  timer->setCountdownFrom(1, 0);
  frameAfter(10000);
  // Only the wall time jumps, an hour back and then two hours forward; the countdown follows the
  // time moved by advance, 12000 ms in all.
  clock->shiftWall(-3'600'000);
  frameAfter(1000);
  clock->shiftWall(+7'200'000);
  frameAfter(1000);
  EXPECT_EQ(events, (std::vector<std::string>{"tick 50", "tick 49", "tick 48"}));
  EXPECT_EQ(timer->getElapsedTime(), 12000);
}

TEST_F(TimeClassTest, AClockBehindTheStartRaisesAtReadsButNotOutOfTheFrame) {
  // This listener would throw if a tick were raised while the clock is behind, so a frame that
  // ticked then could not go unnoticed.
  timer->addEventListener(TimeClass::TIME_TICKING, &clock, [this](core::Event&) { timer->getPercentTime(); });
  // With zero seconds to count, the first frame that accepts the clock must finish at once, so the
  // empty log below shows that the frame held back.
  timer->setCountdownFrom(0, 0);
  clock->advance(-1000);
  // Caught by hand because the text is checked too; the handler also shows that ClockBehindStart
  // is a std::runtime_error.
  try {
    timer->getTimeLeft();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Invalide Combination :: startReference.getTime() > timePast.getTime()");
  }
  EXPECT_THROW(timer->getFormatedTime(), TimeClass::ClockBehindStart);
  EXPECT_THROW(timer->pause(), TimeClass::ClockBehindStart);
  EXPECT_NO_THROW(stage->advanceFrame());
  EXPECT_NO_THROW(stage->advanceFrame());
  EXPECT_TRUE(events.empty()) << "no progress and no end while the clock is behind";
  // The failed pause has left the run as it was, still being stepped.
  EXPECT_TRUE(timer->hasFrameListener(timer.get()));
  frameAfter(1000);
  EXPECT_EQ(events, (std::vector<std::string>{"tick 0", "finished"})) << "goes on once the clock has caught up";
}

}  // namespace
