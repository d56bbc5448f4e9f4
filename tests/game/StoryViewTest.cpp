/*
 * Plays the eleven-panel story on the classic stage and checks its layout, cross-fades, buttons
 * and teardown. onActivate() builds the clip, starts the music and shows the first panel; each
 * press of next_mc fades the current panel out and then the following one in. onFinish fires from
 * skip_mc or from a press on the last panel, and the view stays up until onPreDeactivate() takes
 * it down. The same view can then be activated again and starts from the first panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ClassicScreenRig.h"
#include "game/views/StoryView.h"
#include "tween/Juggler.h"

namespace {

using game::StoryView;

class StoryViewTest : public ClassicScreenRig {
 protected:
  void SetUp() override {
    ClassicScreenRig::SetUp();
    // Counts every report of the end and checks that the view passes itself along with it.
    view->onFinish.add([this](const game::BasicViewPtr& reported) {
      ++finished;
      EXPECT_EQ(reported, view);
    });
  }

  // Panels count from 0 here as in currentStoryIndex, while the parts are named from story1 on.
  double alpha(int panel) { return part(("story" + std::to_string(panel + 1)).c_str())->alpha(); }
  // Frames of 20 ms, 50 to the second. The added 0.5 rounds to the nearest whole frame, so 0.4 s
  // gives 20 frames even if the product falls slightly short.
  void seconds(double s) { frames(static_cast<int>(s * 50 + 0.5), 20); }

  std::shared_ptr<StoryView> view = std::make_shared<StoryView>();
  int finished = 0;
};

TEST_F(StoryViewTest, LoadedFromTheStartAndBuiltOnlyAtActivation) {
  EXPECT_TRUE(view->loaded);
  EXPECT_EQ(view->graphicsReference, nullptr);
  EXPECT_EQ(classicStage->numChildren(), 0);
  view->onActivate();
  ASSERT_NE(view->graphicsReference, nullptr);
  EXPECT_EQ(view->graphicsReference->parent(), classicStage.get());
  EXPECT_EQ(view->stories.size(), 11u);
  ASSERT_NE(view->sound, nullptr);
  EXPECT_TRUE(view->sound->isPlaying());
}

TEST_F(StoryViewTest, ArtReadAheadBuildsTheSameStoryAndAViewMayGoWhileItIsRead) {
  // Dropped at once: its reader finishes or stops before it goes.
  std::make_shared<StoryView>()->readArtAhead();
  view->readArtAhead();
  // Activation has to build the complete story whether or not the read has finished.
  view->onActivate();  // the read may still be under way
  ASSERT_NE(view->graphicsReference, nullptr);
  EXPECT_EQ(view->stories.size(), 11u);
  EXPECT_EQ(alpha(0), 1);
  for (int panel = 1; panel < 11; ++panel) EXPECT_EQ(alpha(panel), 0) << panel;
}

TEST_F(StoryViewTest, TheStoryBandIsCentredAndTheControlsSitOnTheScreenEdges) {
  view->onActivate();
  const auto& clip = *view->graphicsReference;
  EXPECT_DOUBLE_EQ(clip.scaleX(), 0.5);
  // At scale 0.5 the band is 1024 wide, so whatever the device has beyond that is split evenly
  // between left and right.
  EXPECT_DOUBLE_EQ(clip.x(), (kDeviceWidth - 2048 * 0.5) / 2) << "a 2048-unit band centred across";
  const core::Rect back = onStage("back_mc");
  EXPECT_NEAR(back.x, 0, 1e-6);
  EXPECT_NEAR(back.y, 0, 1e-6);
  EXPECT_NEAR(back.width, kDeviceWidth, 1e-6);
  EXPECT_NEAR(back.height, kDeviceHeight, 1e-6);
  EXPECT_NEAR(onStage("skip_mc").x, 0, 1e-6);
  EXPECT_NEAR(onStage("next_mc").right(), kDeviceWidth, 1e-6);
}

TEST_F(StoryViewTest, NextCrossFadesThroughTheElevenPanelsAndTheEleventhPressFinishes) {
  view->onActivate();
  EXPECT_EQ(alpha(0), 1);
  for (int panel = 1; panel < 11; ++panel) EXPECT_EQ(alpha(panel), 0) << panel;

  // Ten presses lead from panel 0 to panel 10. A fade-out takes 0.4 s and the next fade-in starts
  // only after it, so both panels are at 0 halfway through.
  for (int shown = 1; shown < 11; ++shown) {
    SCOPED_TRACE(shown);
    click("next_mc");
    EXPECT_EQ(view->currentStoryIndex, shown);
    seconds(0.4);
    EXPECT_NEAR(alpha(shown - 1), 0, 1e-9) << "the old panel is out first";
    EXPECT_NEAR(alpha(shown), 0, 1e-9) << "the new one waits for it";
    seconds(0.4);
    EXPECT_NEAR(alpha(shown), 1, 1e-9);
    EXPECT_EQ(finished, 0);
  }
  click("next_mc");
  EXPECT_EQ(finished, 1);
  seconds(0.4);
  EXPECT_NEAR(alpha(10), 0, 1e-9) << "the last panel fades out too";
}

TEST_F(StoryViewTest, APanelPassedDuringItsFadeInFadesOutFromWhereItIsAndNeverShowsFully) {
  // The fade-in starts 0.4 s after the press: at 0.2 s panel 1 still stands at 0, and at 0.6 s it
  // is about halfway up.
  for (const double wait : {0.2, 0.6}) {  // while it waits for its fade-in, and while it runs
    SCOPED_TRACE(wait);
    view->onActivate();
    click("next_mc");
    seconds(wait);
    const double reached = alpha(1);
    click("next_mc");
    double highest = reached;
    // 60 frames are 1.2 s, longer than the 0.8 s of a complete change, so a fade-in left running
    // would have lifted panel 1 above the value it had reached.
    for (int i = 0; i < 60; ++i) {
      frames(1, 20);
      highest = std::max(highest, alpha(1));
    }
    EXPECT_LT(reached, 1);
    if (wait > 0.4) {
      EXPECT_GT(reached, 0) << "caught mid-fade";
    }
    EXPECT_DOUBLE_EQ(highest, reached) << "the fade-in is cancelled";
    EXPECT_NEAR(alpha(1), 0, 1e-9);
    EXPECT_NEAR(alpha(2), 1, 1e-9);
    view->onPreDeactivate();
  }
}

TEST_F(StoryViewTest, SkipFinishesOnAnyPanel) {
  // The first, fifth and last panel. The presses follow each other without waiting, so skip also
  // has to work while fades are running.
  for (int presses : {0, 4, 10}) {
    SCOPED_TRACE(presses);
    finished = 0;
    view->onActivate();
    for (int i = 0; i < presses; ++i) click("next_mc");
    click("skip_mc");
    EXPECT_EQ(finished, 1);
    view->onPreDeactivate();
  }
}

TEST_F(StoryViewTest, APressAfterTheFinishOnlyReportsAgain) {
  view->onActivate();
  for (int i = 0; i < 11; ++i) click("next_mc");
  // The eleventh press reported the end once; this twelfth reports it again, as the view does not
  // lock its buttons after finishing.
  click("next_mc");
  EXPECT_EQ(finished, 2);
}

TEST_F(StoryViewTest, LeavingTakesDownTheClipTheFadesAndTheMusic) {
  view->onActivate();
  // The clip and the panel are held here so they can be checked after the view has dropped them.
  const auto clip = view->graphicsReference;
  const auto firstPanel = view->stories[0];
  click("next_mc");
  // Taken while the clip is still up, because the button is found by name and leaving removes it.
  const core::Point next = centreOf("next_mc");
  view->onPreDeactivate();
  EXPECT_EQ(clip->parent(), nullptr);
  EXPECT_EQ(view->graphicsReference, nullptr);
  EXPECT_TRUE(view->stories.empty());
  EXPECT_EQ(view->sound, nullptr);
  EXPECT_FALSE(tween::Juggler::current().hasTweens(firstPanel.get()));
  EXPECT_EQ(soundsPlaying(), 1u) << "only the click is left playing";
  // Put back by hand, the old clip's buttons no longer answer.
  classicStage->addChild(clip);
  press(next);
  release(next);
  // Leaving does not reset the index, so 1 is the value from the single click before; an answering
  // button would have made it 2. The next activation sets it back to 0.
  EXPECT_EQ(view->currentStoryIndex, 1);
  clip->removeFromParent();

  view->onActivate();
  EXPECT_NE(view->graphicsReference, clip) << "each showing makes a new clip";
  EXPECT_EQ(view->currentStoryIndex, 0);
  EXPECT_EQ(alpha(0), 1);
}

}  // namespace
