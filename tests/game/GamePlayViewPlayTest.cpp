// A level played on the gameplay screen through its controls, on the
// virtual clock: the countdown and the music, the bubbles at their counted
// seconds and their bonuses, pause, the hint, the menu, completion with the
// fact panel, and the two outcomes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GamePlayRig.h"
#include "game/utils/MobileUtils.h"
#include "game/utils/SaveLoadData.h"
#include "game/views/engine/EndGameEffect.h"
#include "game/views/engine/bonuses/SuperHintBonus.h"

namespace {

using game::BubbleRecord;
using game::GamePlayView;

// A small phone: the rules do not depend on the size, and small frames draw fast.
class GamePlayViewPlayTest : public GamePlayRig {
 protected:
  GamePlayViewPlayTest() : GamePlayRig(480, 320) {}

  // Level 3 (six pieces) with its own time and bubbles.
  std::shared_ptr<game::LevelRecord> levelWith(uint32_t seconds, std::vector<BubbleRecord> bubbles) {
    // The record is copied because the screen works on the bubble list of the record it is given
    // and marks its entries as shown; the level table's own entry stays as it was.
    auto record = std::make_shared<game::LevelRecord>(*levels[2]);
    record->seconds = seconds;
    record->bubbles = std::move(bubbles);
    return record;
  }
  // The two builders differ in where the seconds go: a time bubble puts them in the last field, a
  // hint bubble puts its play time in the field before.
  static BubbleRecord timeBubble(uint32_t at, uint32_t seconds) { return {at, "bonus_time", 0, 0, seconds}; }
  static BubbleRecord hintBubble(uint32_t at, uint32_t seconds) { return {at, "super_hint", 0, seconds, 0}; }

  // The engine goes when the screen is left, so this reference may only be used between visit and
  // leave.
  game::TimeClass& countdown() { return *view->gameEngine->timer_reference; }
  double timeLeft() { return countdown().getTimeLeft(); }
  // Counts the bubbles still on the screen. This can be less than the size of bubblesVisible,
  // which keeps popped bubbles until the next reset.
  std::size_t bubblesUp() const {
    std::size_t up = 0;
    for (const auto& child : view->children()) up += child->name() == "bubble";
    return up;
  }
  // A bubble's speed is drawn at random, and one touched too near the top
  // floats off during its pop without its bonus; the bubbles of a test that
  // pops one rise at a middling speed from the middle.
  void risingSteadily() { game::UtilFunctions::setRandomSource([] { return 0.5; }); }
  void TearDown() override {
    // The random source is set through a static function and would outlast the test, so it is
    // cleared after every test, whether or not that test called risingSteadily.
    game::UtilFunctions::setRandomSource(nullptr);
    GamePlayRig::TearDown();
  }
  // Touches the middle of the bubble and runs the seven frames its pop needs before the bonus is
  // given, about 117 ms. Tests that compare times must allow for them.
  void pop(const game::BubbleEffect& bubble) {
    press(*bubble.bubbleMain);
    frames(7);
  }
  // A bonus to hand straight to onBubbleClicked, with no bubble to wait for or hit. Its duration
  // is in seconds, while the screen's hint deadline is in milliseconds.
  static std::shared_ptr<game::SuperHintBonus> superHint(double seconds) {
    auto bonus = std::make_shared<game::SuperHintBonus>();
    bonus->type = game::BasicBonus::BONUS_TYPE_SUPER_HINT;
    bonus->duration = seconds;
    return bonus;
  }
};

TEST_F(GamePlayViewPlayTest, BubblesRiseAtTheirCountedSecondsInAnyListOrder) {
  visit(levelWith(60, {timeBubble(3, 5), timeBubble(1, 5), timeBubble(2, 5), timeBubble(3, 5)}));
  // Counted seconds round halves up: a record due at 1 s rises at 0.5 s.
  seconds(0.4);
  EXPECT_EQ(view->bubblesVisible.size(), 0u);
  seconds(0.2);
  EXPECT_EQ(view->bubblesVisible.size(), 1u);
  EXPECT_EQ(bubblesUp(), 1u) << "on top of the screen";
  // The clock goes from 0.6 s to 1.6 s, which counts as 2, and then to 2.6 s, which counts as 3
  // and releases both records due at that second.
  seconds(1);
  EXPECT_EQ(view->bubblesVisible.size(), 2u);
  seconds(1);
  EXPECT_EQ(view->bubblesVisible.size(), 4u) << "two records of the same second rise in the same tick";
  for (const auto& record : *view->bubblesToShow) EXPECT_TRUE(record.shown);
  EXPECT_EQ(view->bubblesToShow, &game::ImagePrepairUtil::getPreparedObject()->bubbles) << "the record's own list";
}

TEST_F(GamePlayViewPlayTest, APauseRestartsTheCountForTheBubblesStillToCome) {
  visit(levelWith(60, {timeBubble(1, 5), timeBubble(3, 5)}));
  seconds(2);  // counted 2: the first has risen
  EXPECT_EQ(view->bubblesVisible.size(), 1u);
  press(*view->pauseButton);
  seconds(5);
  EXPECT_EQ(view->bubblesVisible.size(), 1u) << "none is released while paused";
  press(*view->pauseView->resumeBtn);
  // The count starts again from zero at the resume, so the record due at 3 rises after 2.5 s: not
  // yet at 2.4 s, but up at 2.6 s. Had the count gone on from 2, it would have risen after half a
  // second.
  seconds(2.4);
  EXPECT_EQ(view->bubblesVisible.size(), 1u);
  seconds(0.2);
  EXPECT_EQ(view->bubblesVisible.size(), 2u) << "3 counted seconds after the resume";
}

TEST_F(GamePlayViewPlayTest, APoppedTimeBubbleAddsItsSecondsAndTheCountGoesOn) {
  visit(levelWith(30, {timeBubble(1, 10)}));
  risingSteadily();
  seconds(1);
  ASSERT_EQ(view->bubblesVisible.size(), 1u);
  // Seconds counted so far: 30 - 29 = 1. The bonus raises both the target and the time left, so
  // afterwards it is 40 - 39, still 1. The pop ends at about 1.12 s, which also counts as 1, so
  // exact comparison holds.
  const double counted = countdown().secondsToReach - timeLeft();
  const double left = timeLeft();
  pop(*view->bubblesVisible[0]);
  EXPECT_EQ(timeLeft(), left + 10);
  EXPECT_EQ(countdown().secondsToReach - timeLeft(), counted) << "time bonuses leave the count alone";
  frames(1);
  EXPECT_EQ(view->timeTextfield->text(), countdown().getFormatedTime());
  EXPECT_EQ(bubblesUp(), 0u) << "the popped bubble is gone";
  EXPECT_EQ(view->bubblesVisible.size(), 1u) << "and still listed until the next reset";
}

TEST_F(GamePlayViewPlayTest, TheSuperHintShowsThePictureFaintlyForItsPlayTime) {
  visit(levelWith(120, {hintBubble(1, 2)}));
  risingSteadily();
  seconds(1);
  ASSERT_EQ(view->bubblesVisible.size(), 1u);
  const double elapsed = countdown().getElapsedTime();
  pop(*view->bubblesVisible[0]);
  ASSERT_TRUE(view->superHintBitmap);
  EXPECT_EQ(view->childAt(0), view->superHintBitmap) << "below the engine";
  // The deadline is on the countdown's elapsed clock: about 1000 ms at the touch, 117 ms for the
  // pop and 2000 ms of play make 3117 ms.
  EXPECT_NEAR(view->superHintTimeUntilElapsed, elapsed + 7 * 1000.0 / 60 + 2000, 1);
  seconds(0.72);
  EXPECT_DOUBLE_EQ(view->superHintBitmap->alpha(), GamePlayView::SUPER_HINT_ALPHA);

  // Another 2 s popped 1 s later: 4 s of play from the first.
  seconds(0.28);
  view->onBubbleClicked(superHint(2));
  // The second bonus is added to the old deadline, not to the present moment: 3117 + 2000 = 5117
  // ms. Counted from now, at about 2117 ms, it would end a second too early.
  const double deadline = view->superHintTimeUntilElapsed;
  EXPECT_NEAR(deadline, elapsed + 4000 + 7 * 1000.0 / 60, 1);

  // A pause uses none of it.
  press(*view->pauseButton);
  // Elapsed time stands still during a pause, so these five seconds bring the deadline no nearer.
  seconds(5);
  press(*view->pauseView->resumeBtn);
  while (countdown().getElapsedTime() < deadline - 100) frames(1);
  // Less than 100 ms before the deadline the picture is still at full hint strength; the next 0.2
  // s carry the clock past it and into the fade.
  EXPECT_DOUBLE_EQ(view->superHintBitmap->alpha(), GamePlayView::SUPER_HINT_ALPHA);
  seconds(0.2);
  EXPECT_LT(view->superHintBitmap->alpha(), GamePlayView::SUPER_HINT_ALPHA) << "fading out";
  seconds(0.7);
  EXPECT_FALSE(view->superHintBitmap);
  EXPECT_EQ(view->superHintTimeUntilElapsed, 0);
}

TEST_F(GamePlayViewPlayTest, ASuperHintPoppedWhileTheLastFadesOutIsKept) {
  visit(levelWith(120, {}));
  seconds(1);
  view->onBubbleClicked(superHint(2));
  seconds(2.3);  // past the deadline: the fade has begun
  ASSERT_TRUE(view->superHintBitmap);
  ASSERT_LT(view->superHintBitmap->alpha(), GamePlayView::SUPER_HINT_ALPHA);
  // The first hint was given at about 1 s, so its deadline is near 3000 ms and the clock now
  // stands near 3300 ms. Extending it gives 13000 ms.
  const double before = view->superHintTimeUntilElapsed;
  view->onBubbleClicked(superHint(10));
  EXPECT_EQ(view->superHintTimeUntilElapsed, before + 10000) << "the deadline is extended";
  seconds(1);
  ASSERT_TRUE(view->superHintBitmap) << "the fade was cancelled";
  EXPECT_DOUBLE_EQ(view->superHintBitmap->alpha(), GamePlayView::SUPER_HINT_ALPHA);
  // This brings the clock to about 13.8 s, some 0.8 s past the extended deadline, which leaves
  // time for the fade to finish and the picture to go.
  seconds(9.5);
  EXPECT_FALSE(view->superHintBitmap) << "and the extended one ends in its turn";
}

TEST_F(GamePlayViewPlayTest, PauseStopsTheCountdownAndTheMusicUntilResume) {
  visit(levelWith(10, {}));
  const std::string music = levels[2]->sound;
  seconds(3);
  press(*view->pauseButton);
  EXPECT_EQ(view->children().back(), view->pauseView) << "the overlay lies on top";
  EXPECT_FALSE(sounds->playing(music));
  const double left = timeLeft();
  // Only 7 of the 10 seconds are left, so 12 more would end the level if the countdown were still
  // running.
  seconds(12);
  EXPECT_TRUE(outcomes.empty()) << "no time-out while paused";
  EXPECT_EQ(sounds->starts("soundfx1"), 1);
  press(*view->pauseView->resumeBtn);
  EXPECT_EQ(timeLeft(), left) << "it goes on from the seconds left at the pause";
  EXPECT_EQ(view->pauseView->parent(), nullptr);
  EXPECT_TRUE(sounds->playing(music));
  EXPECT_EQ(sounds->starts(music), 2) << "restarted from its beginning";
  seconds(2);
  EXPECT_EQ(timeLeft(), left - 2);
}

// The music decodes off the main thread and may arrive after the screen
// shows: it starts then only if the level still wants it.
TEST_F(GamePlayViewPlayTest, LateMusicStartsOnArrivalUnlessPausedOrLeftMeanwhile) {
  struct Case {
    const char* meanwhile;
    bool plays;
  };
  for (const Case& c : {Case{"nothing", true}, Case{"pause", false}, Case{"leave", false}}) {
    SCOPED_TRACE(c.meanwhile);
    const std::string music = levels[2]->sound;
    // A library of its own, so the music is not loaded yet.
    rig.host.statics().setSounds(
        std::make_shared<media::SoundLibrary>(std::filesystem::path(MOSSBANK_SOURCE_ASSETS) / "sounds", sounds));
    // The worker thread blocks in the load of this music until releaseLoad, which fixes the order:
    // the screen shows first, then the pause or leave, then the arrival.
    sounds->holdLoadOf(music);
    // Otherwise visit would wait for music that is being held back, and fail when its frames ran
    // out.
    awaitMusic = false;
    visit(levelWith(60, {}));
    ASSERT_FALSE(view->sound->arrived());
    frames(3);
    EXPECT_FALSE(sounds->playing(music)) << "nothing to play yet";
    // The sound device is shared by all three cases and its start counts add up, so each case
    // compares against the count at this point.
    const int startsBefore = sounds->starts(music);
    if (c.meanwhile == std::string("pause")) press(*view->pauseButton);
    if (c.meanwhile == std::string("leave")) leave();

    bool delivered = false;
    // A second request for the same music tells the test when the load has come through. The
    // callback writes to a local by reference, so the test must wait for it before this pass of
    // the loop ends.
    game::SoundLoopInstance::library()->loadInBackground(music, [&](const auto&) { delivered = true; });
    sounds->releaseLoad();
    ASSERT_TRUE(framesUntil([&] { return delivered; }));
    frames(2);
    EXPECT_EQ(sounds->playing(music), c.plays);
    EXPECT_EQ(sounds->starts(music) - startsBefore, c.plays ? 1 : 0);
    // The leave case has already unloaded its screen, and leaving must happen once per visit. Each
    // case then drops its view so that the next starts with a new one.
    if (c.meanwhile != std::string("leave")) leave();
    view->removeFromParent(true);
    view.reset();
  }
}

TEST_F(GamePlayViewPlayTest, GoingToTheBackgroundPausesAnUnsolvedLevelOnce) {
  visitLevel(3);
  seconds(1);
  core::Application::instance().notifyDeactivated();
  EXPECT_EQ(view->pauseView->parent(), view.get());
  EXPECT_EQ(sounds->starts("soundfx1"), 1) << "as if the button were pressed";
  core::Application::instance().notifyDeactivated();
  EXPECT_EQ(sounds->starts("soundfx1"), 1) << "already paused";
  core::Application::instance().notifyActivated();
  seconds(1);
  EXPECT_EQ(view->pauseView->parent(), view.get()) << "it waits for the player's resume";
  press(*view->pauseView->resumeBtn);

  // Reports the level solved by hand, without moving a piece, which is enough for the screen to
  // stop pausing on deactivation.
  view->gameEngine->onFinished.dispatch();
  core::Application::instance().notifyDeactivated();
  EXPECT_EQ(view->pauseView->parent(), nullptr) << "a solved level is not paused";
}

TEST_F(GamePlayViewPlayTest, AClockBehindTheRunsStartNeverEscapesThePauseButton) {
  visitLevel(3);
  seconds(2);
  // Two seconds into the run, going back five puts the clock three seconds before the run's start.
  rig.clock().advance(-5000);
  EXPECT_NO_THROW(press(*view->pauseButton));
  EXPECT_EQ(view->pauseView->parent(), view.get());
  EXPECT_NO_THROW(frames(3));
  // The clock is put right again before TearDown leaves the screen.
  rig.clock().advance(5000);
}

TEST_F(GamePlayViewPlayTest, TheHintShowsThePictureForThreeSeconds) {
  visitLevel(3);
  seconds(1);
  press(*view->hintButton);
  ASSERT_TRUE(view->hintVisible);
  ASSERT_EQ(view->hintImage->numChildren(), 1);
  // Each check waits a frame past the moment, since the frames need not meet it exactly.
  seconds(0.42);
  // The fades follow one another: the field goes out in the first 0.4 s, then the picture comes in
  // by 0.8 s. The end runs the other way round, picture out and then field in.
  EXPECT_DOUBLE_EQ(view->gameEngine->alpha(), 0);
  seconds(0.4);
  EXPECT_DOUBLE_EQ(view->hintImage->alpha(), 1);
  seconds(2.2);  // 3 s: the end begins
  EXPECT_TRUE(view->hintClosing);
  seconds(0.43);
  EXPECT_DOUBLE_EQ(view->hintImage->alpha(), 0);
  seconds(0.42);
  EXPECT_DOUBLE_EQ(view->gameEngine->alpha(), 1);
  EXPECT_FALSE(view->hintVisible);
  EXPECT_EQ(view->hintImage->numChildren(), 0) << "the picture is released";
}

TEST_F(GamePlayViewPlayTest, AHintEndedEarlyGivesTheFieldBackSoonerAndIgnoresPressesWhileClosing) {
  visitLevel(3);
  press(*view->hintButton);
  seconds(0.2);
  press(*view->hintButton);
  EXPECT_TRUE(view->hintClosing);
  seconds(0.82);
  EXPECT_DOUBLE_EQ(view->gameEngine->alpha(), 1) << "full alpha 0.8 s after the early end";
  EXPECT_FALSE(view->hintVisible);

  press(*view->hintButton);
  seconds(3.1);
  ASSERT_TRUE(view->hintClosing);
  press(*view->hintButton);
  EXPECT_TRUE(view->hintClosing) << "a press while it fades out only clicks";
  // Four presses, four clicks: the one ignored during the closing fade still makes its sound.
  EXPECT_EQ(sounds->starts("soundfx1"), 4);
}

TEST_F(GamePlayViewPlayTest, AHintLeftRunningWhenTheScreenGoesTouchesNothing) {
  visitLevel(3);
  press(*view->hintButton);
  seconds(1);
  leave();
  // The hint would have ended 3 s after its press. The screen was left after 1 s, so these 4 s run
  // well past that moment, with the engine already released.
  EXPECT_NO_THROW(seconds(4));
  EXPECT_FALSE(view->gameEngine);
}

TEST_F(GamePlayViewPlayTest, TheMenuDoesNotPauseAndItsRestartStartsOver) {
  visit(levelWith(20, {timeBubble(1, 5), hintBubble(1, 30)}));
  const std::string music = levels[2]->sound;
  seconds(1);
  ASSERT_EQ(view->bubblesVisible.size(), 2u);
  // Puts a hint picture up without popping the hint bubble, so the restart has a picture to clear
  // as well as two bubbles.
  view->onBubbleClicked(superHint(30));
  press(*view->menuButton);
  EXPECT_TRUE(view->menu_mc->visible());
  const double left = timeLeft();
  seconds(3);
  EXPECT_EQ(timeLeft(), left - 3) << "the menu does not pause";
  press(*view->resumeButton);
  EXPECT_FALSE(view->menu_mc->visible());

  // 1 + 3 + 14 = 18 s are played, which leaves 2 of 20 s, or 10 %.
  seconds(14);  // below 15 % of the time: the clock ticks
  EXPECT_TRUE(sounds->playing("clockfxa"));
  press(*view->menuButton);
  press(*view->restartButton);
  EXPECT_FALSE(view->menu_mc->visible());
  EXPECT_FALSE(sounds->playing("clockfxa"));
  EXPECT_FALSE(view->superHintBitmap);
  EXPECT_EQ(bubblesUp(), 0u);
  EXPECT_TRUE(view->bubblesVisible.empty());
  EXPECT_EQ(timeLeft(), 20);
  EXPECT_TRUE(sounds->playing(music));
  EXPECT_EQ(sounds->starts(music), 1) << "the music goes on";
  // Both records have already risen once; after a restart they must rise again at their counted
  // second.
  seconds(1);
  EXPECT_EQ(bubblesUp(), 2u) << "the schedule starts over";
}

TEST_F(GamePlayViewPlayTest, TheMenusMainMenuButtonAsksToLeaveAndTheGameGoesOn) {
  visitLevel(3);
  int backs = 0;
  // The listener refers to a local counter, so it has to be removed before the test returns.
  game::MobileUtils::getInstance().onBack.add(this, [&] { ++backs; });
  press(*view->menuButton);
  press(*view->mainMenuButton);
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(view->menu_mc->visible());
  const double left = timeLeft();
  seconds(2);
  EXPECT_EQ(timeLeft(), left - 2);
  game::MobileUtils::getInstance().onBack.remove(this);
}

TEST_F(GamePlayViewPlayTest, RunningOutOfTimeBehindTheMenuLosesTheLevelOnce) {
  visit(levelWith(10, {}));
  press(*view->menuButton);
  // 7.6 s counts as 8 and leaves 2 s, above the 15 % mark. The next two steps count as 9, where
  // the ticking starts, and 10, where the time is up.
  seconds(7.6);
  EXPECT_FALSE(sounds->playing("clockfxa")) << "2 of 10 s left is 20 %";
  seconds(1);
  EXPECT_TRUE(sounds->playing("clockfxa")) << "1 of 10 s left";
  seconds(1);
  EXPECT_EQ(outcomes, (std::vector<bool>{false}));
  view->gameEngine->onFinished.dispatch();
  view->gameEngine->onFailed.dispatch();
  EXPECT_EQ(outcomes.size(), 1u) << "later reports are ignored";
  EXPECT_FALSE(view->continueButton->visible());
}

TEST_F(GamePlayViewPlayTest, CompletionUnlocksShowsTheFlipBookSlidesTheHudAndOpensTheFact) {
  visitLevel(3, /*solved=*/true);
  const std::string music = levels[2]->sound;
  seconds(1);
  // With Shift held a touch begins with the completion test.
  holdShift(true);
  tap({game::AssetsManager::stage().width / 2, game::AssetsManager::stage().height / 3});
  holdShift(false);
  ASSERT_TRUE(view->continueButton->visible());
  EXPECT_EQ(game::SaveLoadData::getInstance().unlockedLevel(), 4u);
  EXPECT_FALSE(view->sound);
  EXPECT_FALSE(sounds->playing(music));
  EXPECT_EQ(sounds->starts("soundcompletefx"), 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<game::EndGameEffect>(view->children()[view->children().size() - 2]))
      << "the flip-book, then the fact panel, on top";
  EXPECT_EQ(view->children().back(), view->panelBottom);
  const double H = game::AssetsManager::stage().height;
  EXPECT_DOUBLE_EQ(view->panelBottom->y(), 1.5 * H);

  seconds(0.62);
  // Every part of the HUD slides to the same height, one menu button's height below the stage's
  // lower edge, whatever its own size.
  for (const gpu::DisplayObjectPtr& part : std::vector<gpu::DisplayObjectPtr>{
           view->menuButton, view->hintButton, view->pauseButton, view->timeTextfield, view->timeView})
    EXPECT_DOUBLE_EQ(part->y(), H + view->menuButton->height()) << part->name();
  // 1.45 s after completion, just short of the panel's 1.5 s wait; the following 0.6 s cover the
  // rest of the wait and the slide.
  seconds(0.83);
  EXPECT_DOUBLE_EQ(view->panelBottom->y(), 1.5 * H) << "the panel waits 1.5 s";
  seconds(0.6);
  const double open = H - view->panelImage->height() * 8 / 10;
  EXPECT_DOUBLE_EQ(view->panelBottom->y(), open);
  EXPECT_TRUE(view->panelCloseButton->visible());
  EXPECT_FALSE(view->panelOpenButton->visible());

  press(*view->panelCloseButton);
  seconds(0.55);
  // Closed, the panel stays half a button's height above the stage's lower edge, so the open
  // button can still be reached.
  EXPECT_DOUBLE_EQ(view->panelBottom->y(), H - view->panelCloseButton->height() / 2);
  EXPECT_TRUE(view->panelOpenButton->visible());
  press(*view->panelOpenButton);
  seconds(0.55);
  EXPECT_DOUBLE_EQ(view->panelBottom->y(), open);
  EXPECT_EQ(sounds->starts("soundfx1"), 0) << "the panel's buttons are silent";

  EXPECT_TRUE(outcomes.empty());
  press(*view->continueButton);
  // A second press before the screen changes must not report the win again.
  press(*view->continueButton);
  EXPECT_EQ(outcomes, (std::vector<bool>{true}));
}

}  // namespace
