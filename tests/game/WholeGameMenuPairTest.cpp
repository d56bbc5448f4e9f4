#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WholeGameRig.h"
#include "game/assets/AssetsManager.h"
#include "game/views/SelectGameView.h"
#include "game/views/main_menu/MainMenuView.h"
#include "game/views/maps/MapsView.h"
#include "media/SoundLibrary.h"
#include "media/VirtualSoundBackend.h"

namespace {

using game::AssetsManager;

// With the packaged sounds on a backend that plays nothing, so that the
// music's channel can be followed.
class WholeGameMenuPairTest : public WholeGameRig {
 protected:
  void SetUp() override {
    WholeGameRig::SetUp();
    backend->defineClip("menuTheme", 600000);
    backend->defineClip("soundfx1", 100);
    host.statics().setSounds(std::make_shared<media::SoundLibrary>(MOSSBANK_SOURCE_ASSETS "/sounds", backend));
  }

  std::shared_ptr<media::VirtualSoundBackend> backend = std::make_shared<media::VirtualSoundBackend>(8);
};

// Menu, selection, back, selection again: one music that never restarts, a
// menu that is shown again but neither unloaded nor reloaded; then a level
// chosen: at the end of the fade to the map the menu, the selection's
// content and the main-menu atlas set are all gone.
TEST_F(WholeGameMenuPairTest, TheMenuAndTheSelectionShareOneLoadAndOneMusicUntilALevelIsChosen) {
  launch();
  ASSERT_NO_FATAL_FAILURE(settle("mainMenu", 6000));
  const auto& menu = game().mainMenu;
  // A reload would build the scene anew.
  const std::weak_ptr<gpu::DisplayObject> sky = menu->sky;
  const std::weak_ptr<gpu::DisplayObject> start = menu->startButton;
  const auto music = menu->sound;
  ASSERT_TRUE(music && music->isPlaying());
  const auto channel = music->channel();
  ASSERT_TRUE(channel);

  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    tapOn("mainMenu", "btn_load_game");
    ASSERT_NO_FATAL_FAILURE(settle("selectGameView"));
    EXPECT_TRUE(menu->loaded);
    tapOn("selectGameView", "btn_back");
    ASSERT_NO_FATAL_FAILURE(settle("mainMenu"));
    EXPECT_EQ(menu->lastAction, "Activate") << "shown again";
    EXPECT_EQ(menu->sound, music);
    EXPECT_EQ(music->channel(), channel) << "the music never restarted";
    EXPECT_TRUE(music->isPlaying());
  }
  EXPECT_TRUE(menu->loaded);
  EXPECT_EQ(menu->sky, sky.lock()) << "neither unloaded nor reloaded";
  EXPECT_EQ(menu->startButton, start.lock());

  tapOn("mainMenu", "btn_load_game");
  ASSERT_NO_FATAL_FAILURE(settle("selectGameView"));
  EXPECT_TRUE(AssetsManager::getInstance().isRegistered("loadBox"));
  gpu::DisplayObject* first = autoplay::Scene::findLabelled(*scene.screen("selectGameView"), "1");
  ASSERT_NE(first, nullptr);
  tapAt(scene.centreOf(*first));
  ASSERT_NO_FATAL_FAILURE(settle("mapView"));
  EXPECT_FALSE(menu->loaded);
  EXPECT_EQ(menu->numChildren(), 0);
  EXPECT_EQ(menu->sound, nullptr);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(game().selectGameView->items.empty()) << "the selection's content goes with the menu";
  for (const std::string& name : AssetsManager::mainMenuTextureNames())
    EXPECT_FALSE(AssetsManager::getInstance().isRegistered(name)) << name;
  EXPECT_TRUE(game().mapView->loaded);
}

}  // namespace
