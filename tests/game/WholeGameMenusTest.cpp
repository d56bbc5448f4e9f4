#include <gtest/gtest.h>

#include "WholeGameRig.h"
#include "game/utils/SaveLoadData.h"
#include "game/views/SelectGameView.h"
#include "game/views/StoryView.h"
#include "game/views/main_menu/MainMenuView.h"
#include "game/views/maps/MapsView.h"

namespace {

class WholeGameMenusTest : public WholeGameRig {};

// Start-up to the menu; the exit and leave questions answered no and yes;
// a new game through the story to the map of level 1; the level selection
// and back, with the menu's music playing on between the two.
TEST_F(WholeGameMenusTest, FromStartUpThroughStoryOrSelectionToTheMapWithTheBackKeyOnEveryScreen) {
  launch();
  ASSERT_NO_FATAL_FAILURE(settle("mainMenu", 6000));
  EXPECT_EQ(level(), 23u) << "until a new game or a choice";
  EXPECT_EQ(game().mainMenu->lastAction, "Activate");

  backKey();
  EXPECT_EQ(question(), "Are you sure you \nwant to exit?");
  backKey();  // ignored while the question is open
  answer(false);
  EXPECT_EQ(question(), "");
  EXPECT_FALSE(core::Application::instance().exitRequested());

  // The menu pair: no overlay, no unload, one music throughout.
  const auto music = game().mainMenu->sound;
  ASSERT_NE(music, nullptr);
  tapOn("mainMenu", "btn_load_game");
  ASSERT_NO_FATAL_FAILURE(settle("selectGameView"));
  backKey();
  EXPECT_EQ(question(), "") << "the selection goes back without a question";
  ASSERT_NO_FATAL_FAILURE(settle("mainMenu"));
  EXPECT_TRUE(game().mainMenu->loaded);
  EXPECT_EQ(game().mainMenu->sound, music);

  tapOn("mainMenu", "btn_start_game");
  ASSERT_NO_FATAL_FAILURE(settle("storyView"));
  EXPECT_EQ(game().mainMenu->sound, nullptr) << "the music stops leaving the pair";
  EXPECT_FALSE(game().mainMenu->loaded);
  backKey();
  EXPECT_EQ(question(), "Are you sure you \nwant to leave?");
  answer(false);
  EXPECT_EQ(game().storyView->lastAction, "Activate");

  tapClassic("skip_mc");
  ASSERT_NO_FATAL_FAILURE(settle("mapView"));
  EXPECT_EQ(level(), 1u);
  EXPECT_EQ(game().mapView->currentMapIndex, 0);
  backKey();
  EXPECT_EQ(question(), "Are you sure you \nwant to leave?");
  answer(true);
  ASSERT_NO_FATAL_FAILURE(settle("mainMenu"));
  EXPECT_FALSE(game().mapView->loaded);

  tapOn("mainMenu", "btn_load_game");
  ASSERT_NO_FATAL_FAILURE(settle("selectGameView"));
  gpu::DisplayObject* first = autoplay::Scene::findLabelled(*scene.screen("selectGameView"), "1");
  ASSERT_NE(first, nullptr);
  tapAt(scene.centreOf(*first));
  ASSERT_NO_FATAL_FAILURE(settle("mapView"));
  EXPECT_EQ(level(), 1u);
  EXPECT_FALSE(game().mainMenu->loaded) << "choosing a level unloads the menu";

  backKey();
  answer(true);
  ASSERT_NO_FATAL_FAILURE(settle("mainMenu"));
  backKey();
  answer(true);
  EXPECT_TRUE(core::Application::instance().exitRequested());
}

// Levels 49 and 50 share the last spot of the map.
TEST_F(WholeGameMenusTest, TheChosenLevelOpensTheMapAtItsSpot) {
  game::SaveLoadData::getInstance().unlockLevel(50);
  launch();
  ASSERT_NO_FATAL_FAILURE(settle("mainMenu", 6000));
  struct Choice {
    const char* label;
    int page;  // pages back from the first, wrapping
    int mapIndex;
  };
  for (const Choice c : {Choice{"50", 1, 48}, Choice{"49", 1, 48}, Choice{"12", 0, 11}}) {
    SCOPED_TRACE(c.label);
    tapOn("mainMenu", "btn_load_game");
    ASSERT_NO_FATAL_FAILURE(settle("selectGameView"));
    for (int i = 0; i < c.page; ++i) swipeBackAPage();
    gpu::DisplayObject* box = autoplay::Scene::findLabelled(*scene.screen("selectGameView"), c.label);
    ASSERT_NE(box, nullptr);
    tapAt(scene.centreOf(*box));
    ASSERT_NO_FATAL_FAILURE(settle("mapView"));
    EXPECT_EQ(level(), uint32_t(std::stoi(c.label)));
    EXPECT_EQ(game().mapView->currentMapIndex, c.mapIndex);
    backKey();
    answer(true);
    ASSERT_NO_FATAL_FAILURE(settle("mainMenu"));
  }
}

}  // namespace
