/*
 * Drives the boss screen on the rig's stage through loading, activation, the continue button and
 * leaving. The boss number reaches the view through ImagePrepairUtil, so a record has to be
 * prepared before load picks the clip's frame. Leaving takes two steps: onPreDeactivate drops the
 * clip and the sound, then unload leaves loaded false. After both, the same view can be loaded
 * again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ClassicScreenRig.h"
#include "game/utils/ImagePrepairUtil.h"
#include "game/views/BossView.h"

namespace {

using game::BossView;

class BossViewTest : public ClassicScreenRig {
 protected:
  void SetUp() override {
    ClassicScreenRig::SetUp();
    prepareBoss(1);
  }
  void TearDown() override {
    game::ImagePrepairUtil::reset();
    ClassicScreenRig::TearDown();
  }
  // The reset drops the record prepared before, so one test can go through several bosses. Level
  // and boss differ on purpose, 21 to 26 against 1 to 6: a view that took its frame from the level
  // would fail.
  static void prepareBoss(uint32_t boss) {
    game::ImagePrepairUtil::reset();
    auto record = std::make_shared<game::LevelRecord>();
    record->level = 20 + boss;
    record->boss = boss;
    game::ImagePrepairUtil::prepare(record);
  }

  std::shared_ptr<BossView> view = std::make_shared<BossView>();
};

TEST_F(BossViewTest, EachBossShowsItsFrameOverTheWholeScreenWithContinueOnTheRightEdge) {
  // One view serves all six bosses, so each round must leave fully before the next load.
  for (uint32_t boss = 1; boss <= 6; ++boss) {
    SCOPED_TRACE(boss);
    prepareBoss(boss);
    view->load();
    ASSERT_NE(view->graphicsReference, nullptr);
    EXPECT_EQ(view->graphicsReference->currentFrame(), static_cast<int>(boss));
    EXPECT_DOUBLE_EQ(view->graphicsReference->scaleX(), 0.5) << "fitInRatio x ASSETS_SCALED";
    const core::Rect back = onStage("back_mc");
    EXPECT_NEAR(back.x, 0, 1e-6);
    EXPECT_NEAR(back.y, 0, 1e-6);
    EXPECT_NEAR(back.width, kDeviceWidth, 1e-6);
    EXPECT_NEAR(back.height, kDeviceHeight, 1e-6);
    const core::Rect button = onStage("continue_btn");
    EXPECT_NEAR(button.right(), kDeviceWidth, 1e-6);
    EXPECT_GT(button.y, 0);
    EXPECT_LT(button.bottom(), kDeviceHeight);
    view->onPreDeactivate();
    view->unload();
  }
}

TEST_F(BossViewTest, LoadReportsOnceTheClipIsUpAndEachShowingBuildsANewClip) {
  int reports = 0;
  // The listener runs inside load, so these checks prove that the clip is on the stage and loaded
  // is set before the report goes out.
  view->onLoadComplete.add([&](const game::BasicViewPtr& reported) {
    ++reports;
    EXPECT_EQ(reported, view);
    EXPECT_TRUE(view->loaded);
    EXPECT_EQ(view->graphicsReference->parent(), classicStage.get());
  });
  EXPECT_FALSE(view->loaded);
  view->load();
  EXPECT_EQ(reports, 1);
  // Kept so that the old clip can still be examined after the view has dropped its reference.
  const auto first = view->graphicsReference;

  view->onPreDeactivate();
  EXPECT_EQ(view->graphicsReference, nullptr);
  EXPECT_EQ(first->parent(), nullptr) << "the clip vanishes at the first step of leaving";
  view->unload();
  EXPECT_FALSE(view->loaded);

  view->load();
  EXPECT_EQ(reports, 2);
  EXPECT_NE(view->graphicsReference, first);
}

TEST_F(BossViewTest, ContinueReportsTheViewThenClicksAndLeavingStopsTheBossSound) {
  view->load();
  view->onActivate();
  ASSERT_NE(view->sound, nullptr);
  EXPECT_TRUE(view->sound->playing());
  const auto bossSound = view->sound;

  std::size_t playingAtReport = 0;
  int completed = 0;
  view->onCompleted.add([&](const game::BasicViewPtr& reported) {
    ++completed;
    EXPECT_EQ(reported, view);
    // Counted inside the report: 1 means only the boss sound is playing. The count of 2 after the
    // release then shows that the click starts after the listeners have run.
    playingAtReport = soundsPlaying();
  });
  vec::DisplayObject& continueButton = *part("continue_btn");
  const double drawnScale = continueButton.scaleX();
  const core::Point p = centreOf("continue_btn");
  press(p);
  EXPECT_NEAR(continueButton.scaleX(), drawnScale * 0.7, 1e-12) << "press feedback";
  release(p);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(playingAtReport, 1u) << "the click follows the report";
  EXPECT_EQ(soundsPlaying(), 2u);

  // The centre has to be read before onPreDeactivate, which removes the clip and the button with
  // it.
  const core::Point button = centreOf("continue_btn");
  view->onPreDeactivate();
  EXPECT_FALSE(bossSound->playing());
  EXPECT_EQ(view->sound, nullptr);
  press(button);
  release(button);
  EXPECT_EQ(completed, 1) << "no button once the clip is gone";
}

TEST_F(BossViewTest, ABossSoundAlreadyOverLeavesNothingToStop) {
  view->load();
  view->onActivate();
  frames(200, 20);  // past the sound's 3 s
  EXPECT_EQ(soundsPlaying(), 0u);
  // The sound has run out by itself, so this step meets one that is no longer playing and must
  // still clear the field.
  view->onPreDeactivate();
  EXPECT_EQ(view->sound, nullptr);
}

}  // namespace
