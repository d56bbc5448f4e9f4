/*
 * Checks how a level ends, pauses, restarts and is torn down, and what it reports on the way.
 * startLevel adds its listeners before it starts the game, and they write outcomes to a log and
 * keep the last timer values. The tests then run frames past the time limit or hand over a piece
 * of a solved layout, and compare the log. One test builds the field by hand, because it needs a
 * parent that carries the time text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PuzzleRig.h"
#include "display/TextField.h"
#include "game/views/engine/TimeTextHolder.h"

namespace {

using game::GameEngine;

// The gameplay screen as far as the engine needs it: a parent with the time text.
class ScreenStandIn : public gpu::Sprite, public game::TimeTextHolder {};

class GameEngineLifecycleTest : public PuzzleRig {
 protected:
  GameEngine& startLevel(uint32_t seconds, bool solved = false) {
    auto record = std::make_shared<game::LevelRecord>(*levels[0]);
    record->seconds = seconds;
    record->sizeIndex = 0;
    GameEngine& f = loadRecord(record, 3, solved);
    f.onFinished.add([this] { log.push_back("finished"); });
    // Records whether the level had already ended when the failure was reported, which makes the
    // order of the two visible in the log.
    f.onFailed.add([this, &f] { log.push_back(f.levelEnded() ? "failed after end" : "failed"); });
    f.onTimer.add([this](GameEngine*, double fraction, double left, game::TimeClass*) {
      ++ticks;
      lastFraction = fraction;
      lastLeft = left;
    });
    f.startGame();
    return f;
  }
  std::vector<std::string> log;
  int ticks = 0;
  // The -1 is no valid time left, so a later 0 can only have come from a tick.
  double lastFraction = 0, lastLeft = -1;
};

TEST_F(GameEngineLifecycleTest, TheTimeRunningOutEndsTheLevelThenReportsOnce) {
  GameEngine& f = startLevel(2);
  frames(1, 100);
  EXPECT_GT(ticks, 0);
  EXPECT_DOUBLE_EQ(lastFraction, 1);
  frames(30, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"failed after end"}));
  EXPECT_EQ(lastLeft, 0);
  const int ticksAtEnd = ticks;
  frames(10, 100);
  EXPECT_EQ(ticks, ticksAtEnd) << "no longer heard";
  EXPECT_TRUE(f.levelEnded());
}

TEST_F(GameEngineLifecycleTest, ACompletionWithTimeLeftIsTheOnlyOutcome) {
  GameEngine& f = startLevel(2, true);
  frames(5, 100);
  f.onRotateComplete(f.dragItems.front().get());
  EXPECT_EQ(log, (std::vector<std::string>{"finished"}));
  // These 3 s run past the 2 s limit, so a countdown still active after the completion would add a
  // failure to the log.
  frames(30, 100);
  f.checkIfComplete();
  EXPECT_EQ(log, (std::vector<std::string>{"finished"}));
  holdShift(true);  // laid out solved
  f.restart();
  holdShift(false);
  f.checkIfComplete();
  EXPECT_EQ(log.size(), 2u) << "a restarted level reports again";
}

TEST_F(GameEngineLifecycleTest, TheParentsTimeTextFollowsTheCountdownUntilTimer99StopsListening) {
  auto screen = std::make_shared<ScreenStandIn>();
  screen->timeTextfield = std::make_shared<gpu::TextField>(100, 20, "");
  engine.stage().addChild(screen);
  auto record = std::make_shared<game::LevelRecord>(*levels[0]);
  record->seconds = 75;
  game::ImagePrepairUtil::prepare(record);
  field = std::make_shared<GameEngine>(game::AssetsManager::getInstance());
  screen->addChild(field);
  field->startGame();
  frames(1, 100);
  EXPECT_EQ(screen->timeTextfield->text(), "01:15");
  // After this call the text stays as it is while the countdown runs on. The 2 s that follow would
  // change 01:15 if the text were still updated.
  field->setTimer(99, 0);
  frames(20, 100);
  EXPECT_EQ(screen->timeTextfield->text(), "01:15") << "unheard";
  EXPECT_LT(field->timer_reference->getTimeLeft(), 75) << "the countdown itself goes on";
}

TEST_F(GameEngineLifecycleTest, APauseAndResumeGoOnFromTheWholeSecondsLeft) {
  GameEngine& f = startLevel(60);
  frames(100, 100);  // 10 s
  f.pause();
  frames(50, 100);
  f.resume();
  frames(1, 16);
  EXPECT_EQ(lastLeft, 50);
  // The resumed countdown is set to what was left, 60 - 10 = 50; the 5 s spent paused do not
  // count.
  EXPECT_EQ(f.timer_reference->secondsToReach, 50);
}

TEST_F(GameEngineLifecycleTest, DestroyLeavesNoInputOnTheField) {
  GameEngine& f = startLevel(60);
  game::PuzzleDraggingItem& top = *f.dragItems.back();
  const core::Point at{top.x() + top.bodyCentre().x, top.y() + top.bodyCentre().y};
  f.onLevelEnd();
  f.destroy();
  // Read after destroy, so that only the touches below could change it. A drag that still worked
  // would move the piece by 40.
  const double x = top.x();
  touch(gpu::TouchPhase::Began, at);
  touch(gpu::TouchPhase::Moved, {at.x + 40, at.y});
  touch(gpu::TouchPhase::Ended, {at.x + 40, at.y});
  EXPECT_EQ(top.x(), x);
  EXPECT_EQ(f.lastTouchedSprite, nullptr);
}

}  // namespace
