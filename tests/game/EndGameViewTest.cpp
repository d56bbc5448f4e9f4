/*
 * Loads the closing view on the classic stage and checks its layout and its continue button.
 * Loading reports through one signal and a click through another; leaving takes the clip off the
 * stage, and unloading clears the loaded flag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ClassicScreenRig.h"
#include "game/views/EndGameView.h"

namespace {

using game::EndGameView;

class EndGameViewTest : public ClassicScreenRig {
 protected:
  std::shared_ptr<EndGameView> view = std::make_shared<EndGameView>();
};

TEST_F(EndGameViewTest, TheEndPictureOverhangsTopAndBottomByAThirtiethOverAFullScreenBackground) {
  view->load();
  const auto& clip = *view->graphicsReference;
  EXPECT_DOUBLE_EQ(clip.scaleX(), 2);
  EXPECT_DOUBLE_EQ(clip.x(), 0);
  EXPECT_DOUBLE_EQ(clip.y(), 0);

  const core::Rect back = onStage("back_mc");
  EXPECT_NEAR(back.x, 0, 1e-6);
  EXPECT_NEAR(back.y, 0, 1e-6);
  EXPECT_NEAR(back.width, kDeviceWidth, 1e-6);
  EXPECT_NEAR(back.height, kDeviceHeight, 1e-6);

  const vec::DisplayObject& end = *part("theEnd");
  EXPECT_NEAR(end.scaleX(), end.scaleY(), 1e-12) << "scaled uniformly";
  const core::Rect picture = onStage("theEnd");
  // The picture is 1/15 higher than the screen, split evenly above and below. A height of 768, for
  // instance, would give 819.2, starting at -25.6.
  EXPECT_NEAR(picture.height, kDeviceHeight * 16 / 15, 1e-6);
  EXPECT_NEAR(picture.y, -kDeviceHeight / 30, 1e-6);
  EXPECT_NEAR(picture.x + picture.width / 2, kDeviceWidth / 2, 1e-6);

  const core::Rect button = onStage("continue_btn");
  EXPECT_NEAR(button.right(), kDeviceWidth, 1e-6);
  EXPECT_NEAR(part("continue_btn")->matrixTo(nullptr).a, 0.25 * 2, 1e-12)
      << "design units: fitInRatio within the doubled clip";
}

TEST_F(EndGameViewTest, ContinueReportsThenClicksWithoutShrinking) {
  int reports = 0;
  view->onLoadComplete.add([&](const game::BasicViewPtr&) { ++reports; });
  view->load();
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(view->loaded);
  view->onActivate();
  EXPECT_EQ(soundsPlaying(), 0u) << "no sound of its own";

  int completed = 0;
  // No expected count is 99, so the later check for 0 holds only if the handler really ran.
  std::size_t playingAtReport = 99;
  view->onCompleted.add([&](const game::BasicViewPtr& reported) {
    ++completed;
    EXPECT_EQ(reported, view);
    // Counting inside the handler fixes the order: no sound while the report is delivered, one
    // after the release has been handled.
    playingAtReport = soundsPlaying();
  });
  vec::DisplayObject& button = *part("continue_btn");
  const double drawnScale = button.scaleX();
  const core::Point p = centreOf("continue_btn");
  press(p);
  EXPECT_DOUBLE_EQ(button.scaleX(), drawnScale) << "no press feedback";
  release(p);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(playingAtReport, 0u);
  EXPECT_EQ(soundsPlaying(), 1u);

  const auto clip = view->graphicsReference;
  view->onPreDeactivate();
  EXPECT_EQ(clip->parent(), nullptr);
  // The clip is put back by hand so that the button can be reached again. Without this the count
  // would stay at 1 even with the listener still attached.
  classicStage->addChild(clip);
  click("continue_btn");
  EXPECT_EQ(completed, 1) << "listener off after leaving";
  clip->removeFromParent();
  view->unload();
  EXPECT_FALSE(view->loaded);
}

}  // namespace
