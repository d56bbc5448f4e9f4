#include <gtest/gtest.h>

#include "WholeGameRig.h"
#include "game/utils/SaveLoadData.h"
#include "game/views/BossView.h"
#include "game/views/EndGameView.h"
#include "game/views/GamePlayView.h"
#include "game/views/WinRetryView.h"
#include "game/views/main_menu/MainMenuView.h"
#include "game/views/maps/MapsView.h"

namespace {

class WholeGamePlayTest : public WholeGameRig {
 protected:
  uint32_t unlocked() { return game::SaveLoadData::getInstance().unlockedLevel(); }
};

// A new game: level 1 won, the next level's map, level 2 lost and retried,
// the leave question from the level and from the win screen, the in-game
// menu's main-menu button.
TEST_F(WholeGamePlayTest, ANewGameWinsLosesAndRetriesLevelsBetweenMapsAndLeavesFromTheLevel) {
  ASSERT_NO_FATAL_FAILURE(startANewGame());

  ASSERT_NO_FATAL_FAILURE(solveLevel());
  ASSERT_NO_FATAL_FAILURE(settle("winRetry"));
  EXPECT_TRUE(game().winRetry->victory);
  EXPECT_EQ(level(), 2u) << "the next level is current on the win screen";
  EXPECT_EQ(unlocked(), 2u);
  EXPECT_FALSE(game().gamePlayView->loaded) << "unloaded after its fade-out";
  backKey();
  EXPECT_EQ(question(), "Are you sure you \nwant to leave?");
  answer(false);

  tapClassic("nextButton");
  ASSERT_NO_FATAL_FAILURE(settle("mapView"));
  EXPECT_EQ(game().mapView->currentMapIndex, 1);
  tapOn("mapView", "play");
  ASSERT_NO_FATAL_FAILURE(loseLevel());
  EXPECT_FALSE(game().winRetry->victory);
  EXPECT_EQ(level(), 2u) << "a defeat keeps the level";
  EXPECT_EQ(unlocked(), 2u);

  tapClassic("tryAgain");
  ASSERT_NO_FATAL_FAILURE(settle("gamePlayView"));
  EXPECT_EQ(level(), 2u);
  backKey();
  EXPECT_EQ(question(), "Are you sure you \nwant to leave?");
  answer(false);
  EXPECT_EQ(game().gamePlayView->lastAction, "Activate");
  // The in-game menu's main-menu button asks the same question.
  tapOn("gamePlayView", "menuButton");
  tapOn("gamePlayView", "mainMenuButton");
  EXPECT_EQ(question(), "Are you sure you \nwant to leave?");
  answer(true);
  ASSERT_NO_FATAL_FAILURE(settle("mainMenu"));
  EXPECT_FALSE(game().gamePlayView->loaded);
}

// The last two levels: 49 won leads past the map to the boss of 50; 50 lost
// shows the lose screen, and won, the end screen and then the menu.
TEST_F(WholeGamePlayTest, TheLastLevelsLeadToTheBossWithoutTheMapThenToTheEnd) {
  game::SaveLoadData::getInstance().unlockLevel(49);
  launch();
  ASSERT_NO_FATAL_FAILURE(settle("mainMenu", 6000));
  tapOn("mainMenu", "btn_load_game");
  ASSERT_NO_FATAL_FAILURE(settle("selectGameView"));
  swipeBackAPage();
  gpu::DisplayObject* box = autoplay::Scene::findLabelled(*scene.screen("selectGameView"), "49");
  ASSERT_NE(box, nullptr);
  tapAt(scene.centreOf(*box));
  ASSERT_NO_FATAL_FAILURE(settle("mapView"));
  EXPECT_EQ(game().mapView->currentMapIndex, 48);
  tapOn("mapView", "play");
  ASSERT_NO_FATAL_FAILURE(solveLevel());
  ASSERT_NO_FATAL_FAILURE(settle("winRetry"));
  EXPECT_EQ(level(), 50u);

  tapClassic("nextButton");
  ASSERT_NO_FATAL_FAILURE(settle("bossView"));
  EXPECT_EQ(game().mapView->lastAction, "unload") << "the map is skipped";
  backKey();
  EXPECT_EQ(question(), "Are you sure you \nwant to leave?");
  answer(false);
  tapClassic("continue_btn");
  ASSERT_NO_FATAL_FAILURE(loseLevel());
  EXPECT_FALSE(game().winRetry->victory);
  EXPECT_EQ(level(), 50u);

  tapClassic("tryAgain");
  ASSERT_NO_FATAL_FAILURE(solveLevel());
  ASSERT_NO_FATAL_FAILURE(settle("endGameView"));
  EXPECT_EQ(unlocked(), 51u);
  backKey();
  EXPECT_EQ(question(), "Are you sure you \nwant to leave?");
  answer(false);
  tapClassic("continue_btn");
  ASSERT_NO_FATAL_FAILURE(settle("mainMenu"));
}

}  // namespace
