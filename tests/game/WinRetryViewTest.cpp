/*
 * Drives one WinRetryView through loading, activation, clicks and leaving, with its victory flag
 * set before each load. The view's three signals append to one shared string, so which clicks were
 * answered, and in what order, is compared as text. Sounds are told apart by how long they play,
 * counted while frames are stepped by hand. A load builds the clip, onPreDeactivate takes it off
 * the stage and lets go of it, and unload clears the loaded flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ClassicScreenRig.h"
#include "game/views/WinRetryView.h"

namespace {

using game::WinRetryView;

class WinRetryViewTest : public ClassicScreenRig {
 protected:
  void SetUp() override {
    ClassicScreenRig::SetUp();
    // Connected once for the whole test, these handlers stay through repeated loads of the same
    // view, so tests that load twice see reports from both rounds.
    view->onNextLevel.add([this] { reported += "next;"; });
    view->onRetry.add([this] { reported += "retry;"; });
    view->onMenu.add([this] { reported += "menu;"; });
  }

  std::shared_ptr<WinRetryView> view = std::make_shared<WinRetryView>();
  std::string reported;
};

TEST_F(WinRetryViewTest, VictoryChoosesTheLayoutItsButtonAndItsSound) {
  struct Case {
    bool victory;
    const char* shown;
    const char* hidden;
    const char* button;
    const char* hiddenButton;
    const char* signal;
    double soundMillis;  // the win and lose sounds differ in length
  };
  for (const Case& c : {Case{true, "win_mc", "loose_mc", "nextButton", "tryAgain", "next;", 1000},
                        Case{false, "loose_mc", "win_mc", "tryAgain", "nextButton", "retry;", 2000}}) {
    SCOPED_TRACE(c.victory);
    // The string gathers across rounds, so it is emptied for each case to hold just that case's
    // two clicks.
    reported.clear();
    view->victory = c.victory;
    view->load();
    EXPECT_TRUE(part(c.shown)->visible());
    EXPECT_FALSE(part(c.hidden)->visible());
    EXPECT_TRUE(part(c.button)->visible());
    EXPECT_FALSE(part(c.hiddenButton)->visible());
    EXPECT_TRUE(part("menuButton")->visible());

    view->onActivate();
    EXPECT_EQ(soundsPlaying(), 1u);
    // Stops 100 ms short of the expected end, then steps 200 ms to pass it. For a victory that is
    // 1000 / 20 - 5 = 45 frames or 900 ms, then 1100 ms; for a defeat 1900 ms, then 2100 ms. With
    // the two sounds swapped, one of the checks around the end fails in either case.
    frames(static_cast<int>(c.soundMillis / 20) - 5, 20);
    EXPECT_EQ(soundsPlaying(), 1u);
    frames(10, 20);
    EXPECT_EQ(soundsPlaying(), 0u);

    click(c.button);
    click("menuButton");
    EXPECT_EQ(reported, std::string(c.signal) + "menu;");
    view->onPreDeactivate();
    view->unload();
    // Gives the click sounds time to end, as the next round expects exactly one sound after
    // activation.
    frames(10, 20);
  }
}

TEST_F(WinRetryViewTest, TheClipIsCentredOnTheScreenAndLoadReportsWithItUp) {
  int reports = 0;
  view->onLoadComplete.add([&](const game::BasicViewPtr& reported) {
    ++reports;
    EXPECT_EQ(reported, view);
    EXPECT_TRUE(view->loaded);
  });
  view->load();
  EXPECT_EQ(reports, 1);
  const auto& clip = *view->graphicsReference;
  EXPECT_DOUBLE_EQ(clip.scaleX(), 0.5);
  const core::Rect b = clip.getBounds(nullptr);
  EXPECT_NEAR(b.x + b.width / 2, kDeviceWidth / 2, 1e-6);
  EXPECT_NEAR(b.y + b.height / 2, kDeviceHeight / 2, 1e-6);
}

TEST_F(WinRetryViewTest, EachButtonReportsBeforeItsClickAndNoneAnswersOnceLeft) {
  view->victory = true;
  view->load();
  // Starts at a count that is not the expected 0, so a handler that never ran cannot pass for one
  // that heard silence.
  std::size_t playingAtReport = 99;
  view->onMenu.add([&] { playingAtReport = soundsPlaying(); });
  vec::DisplayObject& menu = *part("menuButton");
  const double drawnScale = menu.scaleX();
  const core::Point p = centreOf("menuButton");
  press(p);
  EXPECT_NEAR(menu.scaleX(), drawnScale * 0.7, 1e-12) << "press feedback";
  release(p);
  EXPECT_EQ(playingAtReport, 0u);
  EXPECT_EQ(soundsPlaying(), 1u);

  // A reference of its own keeps the clip alive after the view has dropped its one, so its buttons
  // can still be clicked.
  const auto clip = view->graphicsReference;
  view->onPreDeactivate();
  EXPECT_EQ(clip->parent(), nullptr);
  EXPECT_EQ(view->graphicsReference, nullptr);
  // Put back by hand, the old clip's buttons no longer answer.
  classicStage->addChild(clip);
  click("nextButton");
  click("menuButton");
  // The single entry comes from the click made before leaving.
  EXPECT_EQ(reported, "menu;");
  clip->removeFromParent();

  view->unload();
  EXPECT_FALSE(view->loaded);
  view->victory = false;
  view->load();
  // The old clip is still held here, so its address cannot have been reused and the comparison
  // really shows a new clip.
  EXPECT_NE(view->graphicsReference, clip);
  EXPECT_TRUE(part("tryAgain")->visible()) << "the layout follows victory at each load";
}

}  // namespace
