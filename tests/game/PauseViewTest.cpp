/*
 * Builds the pause screen for a 1024 x 768 stage and checks its four layers from the back: a veil
 * over the whole stage, the panel, the sheep and the resume button. The panel is centred by its
 * own picture size, and the two layers above it are placed from its corner. The last test leaves
 * one picture out and expects the constructor to throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RegisteredTextures.h"
#include "display/Button.h"
#include "display/Image.h"
#include "display/Quad.h"
#include "display/Stage.h"
#include "game/views/pause/PauseView.h"
#include "game/host/GameHost.h"

namespace {

using game::PauseView;

std::vector<RegisteredTextures::Box> pictures() {
  // The last test removes the second entry by position, so "resume_btn" has to stay there.
  std::vector<RegisteredTextures::Box> boxes{{"pauseBG", 600, 700}, {"resume_btn", 200, 80}};
  for (int i = 1; i <= 12; ++i) {
    boxes.push_back({numbered("sleep", i), 100, 60});
    boxes.push_back({numbered("Z", i), 30, 30});
  }
  return boxes;
}

class PauseViewTest : public ::testing::Test {
 protected:
  game::GameStatics statics{{.stage = core::Point{1024, 768}, .fitInRatio = 0.5}};
  RegisteredTextures textures{pictures()};
};

TEST_F(PauseViewTest, VeilPanelSheepAndButtonAreStackedAndPlacedOnThePanel) {
  auto view = std::make_shared<PauseView>();
  ASSERT_EQ(view->numChildren(), 4);
  auto veil = std::dynamic_pointer_cast<gpu::Quad>(view->childAt(0));
  auto panel = std::dynamic_pointer_cast<gpu::Image>(view->childAt(1));
  auto animation = std::dynamic_pointer_cast<game::PauseAnimation>(view->childAt(2));
  ASSERT_TRUE(veil && panel && animation);
  EXPECT_EQ(view->childAt(3), view->resumeBtn);

  EXPECT_EQ(veil->localBounds(), (core::Rect{0, 0, 1024, 768}));
  EXPECT_EQ(veil->color(), 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(veil->alpha(), 0.75);

  EXPECT_DOUBLE_EQ(panel->x(), (1024 - 600) / 2.0);
  EXPECT_DOUBLE_EQ(panel->y(), (768 - 700) / 2.0);
  // The panel's corner is at (212, 34) and the offsets are design units at half size, which puts
  // the sheep at (613.5, 160.5) and the button at (212, 616.75).
  EXPECT_DOUBLE_EQ(animation->x(), panel->x() + 803 * 0.5);
  EXPECT_DOUBLE_EQ(animation->y(), panel->y() + 253 * 0.5);
  EXPECT_DOUBLE_EQ(view->resumeBtn->x(), panel->x());
  EXPECT_DOUBLE_EQ(view->resumeBtn->y(), panel->y() + 1165.5 * 0.5);
  EXPECT_EQ(animation->index2, 1) << "the sheep is already on its first picture";
}

TEST_F(PauseViewTest, TouchesOffThePanelLandOnTheVeil) {
  auto view = std::make_shared<PauseView>();
  gpu::DisplayObject* veil = view->childAt(0).get();
  // The panel spans 212 to 812 across and 34 to 734 down, so these points lie past its top-left
  // corner, past its bottom-right corner and to its left.
  for (const core::Point p : {core::Point{1, 1}, core::Point{1020, 760}, core::Point{100, 400}})
    EXPECT_EQ(view->hitTest(p), veil) << p.x << ", " << p.y;
}

// A plain TEST, since the fixture would register the full set, button face included.
TEST(PauseViewWithoutItsSet, AnUnregisteredPictureFailsWhileBuilding) {
  std::vector<RegisteredTextures::Box> boxes = pictures();
  boxes.erase(boxes.begin() + 1);  // no "resume_btn"
  RegisteredTextures textures{boxes};
  try {
    PauseView view;
    FAIL() << "built without its button face";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "textureAssociate[resume_btn]  is null");
  }
}

}  // namespace
