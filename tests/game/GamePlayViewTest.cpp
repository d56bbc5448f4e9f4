/*
 * Runs the gameplay screen through its life: loading, activation, shutdown, and a check that its
 * white text can be read on screen. The first test prepares a level and builds the view by hand,
 * then steps frames until the view reports itself loaded; the other two reach a running screen
 * through visitLevel. Expected positions are worked out from the stage size and the fit ratio at
 * the moment of the check, so they follow whatever device size the rig uses. The view must be
 * loaded before its parts are read, and shutting it down goes through onPreDeactivate,
 * onDeactivate and unload in that order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ContrastMeasure.h"
#include "GamePlayRig.h"
#include "display/Quad.h"

namespace {

using game::GamePlayView;

class GamePlayViewTest : public GamePlayRig {
 protected:
  // Pixels per design unit. It is read afresh on every call, as are the stage sizes below, so the
  // expectations use the values in force after loading.
  double fit() const { return game::AssetsManager::fitInRatio; }
  double W() const { return game::AssetsManager::stage().width; }
  double H() const { return game::AssetsManager::stage().height; }

  // A blade counts as lit when its alpha is exactly 1, so a lit alpha even slightly below 1 would
  // bring the count to zero.
  int litBlades() const {
    int lit = 0;
    for (int i = 0; i < view->timeView->numChildren(); ++i) lit += view->timeView->childAt(i)->alpha() == 1;
    return lit;
  }
};

TEST_F(GamePlayViewTest, LoadedTheScreenStacksAndPlacesItsParts) {
  // The level is prepared before the view is built, and the fact text checked at the end comes
  // from this same record.
  game::ImagePrepairUtil::prepare(levels[2]);
  view = std::make_shared<GamePlayView>();
  int reports = 0;
  view->onLoadComplete.add([&](const game::BasicViewPtr& v) {
    ++reports;
    EXPECT_EQ(v, view);
  });
  view->load();
  EXPECT_FALSE(view->loaded) << "the set and the picture come later";
  // Loading spans several frames, so the test stops here on a timeout instead of reading parts
  // that may not exist yet.
  ASSERT_TRUE(framesUntil([this] { return view->loaded; }));
  EXPECT_EQ(reports, 1);

  // The order is also the stacking order, back to front: the game lies at the bottom, the time
  // text over its plate, and the menu over everything else.
  const std::vector<std::string> order{"gameEngine", "hintImage",  "menuButton",    "pauseButton", "hintButton",
                                       "continueButton", "timePlate", "timeTextfield", "timeView",    "menu_mc"};
  ASSERT_EQ(view->numChildren(), int(order.size()));
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(view->childAt(int(i))->name(), order[i]) << i;

  // The HUD along the bottom edge, sharing a top 20 design units below the menu button's height.
  const double top = H() - view->menuButton->height() + 20 * fit();
  EXPECT_DOUBLE_EQ(view->menuButton->x(), 0);
  EXPECT_DOUBLE_EQ(view->pauseButton->x(), view->menuButton->width());
  // The hint button's right edge lies 10 design units beyond the stage, which is 5 pixels at a fit
  // ratio of 0.5.
  EXPECT_DOUBLE_EQ(view->hintButton->x() + view->hintButton->width(), W() + 10 * fit());
  for (const auto& b : {view->menuButton, view->pauseButton, view->hintButton}) EXPECT_DOUBLE_EQ(b->y(), top);
  EXPECT_DOUBLE_EQ(view->continueButton->x() + view->continueButton->width(), W());
  EXPECT_DOUBLE_EQ(view->continueButton->y(), 0);
  EXPECT_FALSE(view->continueButton->visible());

  const auto& time = *view->timeTextfield;
  EXPECT_EQ(time.text(), "00:00");
  EXPECT_EQ(time.font(), "Allgemeine");
  EXPECT_DOUBLE_EQ(time.fontSize(), 119);
  EXPECT_DOUBLE_EQ(time.scaleX(), fit());
  EXPECT_DOUBLE_EQ(time.width(), 478 * fit());
  EXPECT_DOUBLE_EQ(time.y(), view->pauseButton->y());
  // The text box overlaps the pause button: it starts 25 design units to the left of that button's
  // right edge.
  EXPECT_DOUBLE_EQ(time.x(), view->pauseButton->x() + view->pauseButton->width() - 25 * fit());
  EXPECT_FALSE(view->timePlate->touchable()) << "drags pass under the plate";

  const auto& grass = *view->timeView;
  EXPECT_DOUBLE_EQ(grass.x(), time.x() + time.width());
  EXPECT_DOUBLE_EQ(grass.y(), H() - 136 * fit());
  // The comparison is strict because the bar leaves out a blade whose right edge would reach the
  // limit.
  EXPECT_LT(grass.width(), W() - time.width() - time.x() - view->pauseButton->width() + 65 * fit());
  // Half the blades, cut to a whole number, plus one: a bar of 21 blades gives 10.5, then 10, then
  // 11 lit.
  EXPECT_EQ(litBlades(), int(std::trunc(50.0 / 100 * grass.numChildren())) + 1) << "set to 50";

  // The menu: veil, panel and three buttons, centred and moved.
  EXPECT_FALSE(view->menu_mc->visible());
  ASSERT_EQ(view->menu_mc->numChildren(), 5);
  EXPECT_EQ(view->menu_mc->childAt(0), view->whiteBackground_mc);
  EXPECT_EQ(view->whiteBackground_mc->localBounds(), (core::Rect{0, 0, W(), H()}));
  EXPECT_DOUBLE_EQ(view->whiteBackground_mc->alpha(), 0.75);
  EXPECT_DOUBLE_EQ(view->menuPanel->x(), (W() - view->menuPanel->width()) / 2);
  // Offsets from the vertical centre in design units, negative being up. At a fit ratio of 0.5 the
  // resume button sits 85 pixels above the centred position.
  const std::pair<gpu::ButtonPtr, double> moved[] = {
      {view->resumeButton, -170}, {view->restartButton, -15}, {view->mainMenuButton, 150}};
  for (const auto& [button, offset] : moved) {
    EXPECT_DOUBLE_EQ(button->x(), (W() - button->width()) / 2);
    EXPECT_DOUBLE_EQ(button->y(), (H() - button->height()) / 2 + offset * fit());
  }

  // The fact panel is made but not shown.
  EXPECT_EQ(view->panelBottom->parent(), nullptr);
  EXPECT_EQ(view->panelTextfield->text(), levels[2]->fact);
  EXPECT_DOUBLE_EQ(view->panelTextfield->fontSize(), std::round(76 * fit()));
  EXPECT_TRUE(view->panelTextfield->fitted());
  EXPECT_DOUBLE_EQ(view->panelBottom->x(), (W() - view->panelImage->width()) / 2);
  // Both buttons share one centre, so changing which of them is visible leaves the control in the
  // same place on the panel.
  for (const auto& b : {view->panelOpenButton, view->panelCloseButton}) {
    EXPECT_DOUBLE_EQ(b->x() + b->width() / 2, view->panelImage->width() / 2);
    EXPECT_DOUBLE_EQ(b->y() + b->height() / 2, 0);
  }
  EXPECT_FALSE(view->panelCloseButton->visible());
  EXPECT_TRUE(view->panelOpenButton->visible());
}

TEST_F(GamePlayViewTest, ActivationStartsTheCountdownTheMusicAndTheFullBar) {
  // visitLevel counts levels from 1 and the table from 0, so level 3 is levels[2].
  visitLevel(3);
  const auto& record = *levels[2];
  EXPECT_EQ(view->lastAction, "Activate");
  EXPECT_TRUE(sounds->playing(record.sound));
  ASSERT_TRUE(view->clock_sound);
  EXPECT_FALSE(sounds->playing("clockfxa")) << "made, not played";
  // Activation raises the bar from the half it shows after loading to every blade.
  EXPECT_EQ(litBlades(), view->timeView->numChildren());
  // One frame passes before the text is compared with the timer, and the timer must still hold the
  // level's full time after it.
  frames(1);
  EXPECT_EQ(view->timeTextfield->text(), view->gameEngine->timer_reference->getFormatedTime());
  EXPECT_DOUBLE_EQ(view->gameEngine->timer_reference->getTimeLeft(), record.seconds);

  // The sounds must already be gone after this first step, before the screen is deactivated or
  // unloaded.
  view->onPreDeactivate();
  EXPECT_FALSE(sounds->playing(record.sound));
  EXPECT_FALSE(view->sound);
  EXPECT_FALSE(view->clock_sound);
  EXPECT_EQ(view->lastAction, "PreDeactivate");
  view->onDeactivate();
  view->unload();
  EXPECT_FALSE(view->loaded);
  EXPECT_EQ(view->numChildren(), 0);
  EXPECT_FALSE(game::AssetsManager::getInstance().isRegistered("menu_btn")) << "the set goes with the screen";
  EXPECT_FALSE(game::PuzzleArea::levelTexture);
}

TEST_F(GamePlayViewTest, TheTimeTextAndTheFactReadAtAGlance) {
  visitLevel(12);
  frames(2);
  // The worst ground under the time: a white piece dragged beneath it.
  auto white = std::make_shared<gpu::Quad>(W(), view->menuButton->height() * 2, 0xFFFFFF);
  white->setY(H() - white->height());
  // Index 1 is just above the game and below the plate, so the plate stays between the white and
  // the text as it does in play.
  view->addChildAt(white, 1);
  const core::Rect timeBox = view->timeTextfield->bounds(nullptr);
  // Bounds are in stage units while the screenshot has two pixels to a unit: a box at x 100 of
  // width 60 covers pixels 200 to 320. The factor is fixed, so it has to match the rig's
  // screenshot scale.
  const core::Rect deviceBox{timeBox.x * 2, timeBox.y * 2, timeBox.width * 2, timeBox.height * 2};
  // Two shots that differ just in the text let the measure tell text pixels from the ground behind
  // them, so nothing may move between them.
  media::Bitmap with = shot();
  view->timeTextfield->setVisible(false);
  media::Bitmap without = shot();
  view->timeTextfield->setVisible(true);
  EXPECT_GE(worstContrastOfWhiteText(with, without, deviceBox), 4.5) << "time text on its plate";
  white->removeFromParent(true);

  // The finish signal is raised by hand in place of playing the level. The fact panel is not on
  // the screen until then, so its bounds are read after the wait.
  view->gameEngine->onFinished.dispatch();
  seconds(2.2);
  const core::Rect factBox = view->panelTextfield->bounds(nullptr);
  with = shot();
  view->panelTextfield->setVisible(false);
  without = shot();
  EXPECT_GE(worstContrastOfWhiteText(with, without, {factBox.x * 2, factBox.y * 2, factBox.width * 2, factBox.height * 2}),
            4.5)
      << "fact on its panel";
}

}  // namespace
