#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Application.h"
#include "core/Keys.h"
#include "game/MainProject.h"
#include "game/assets/AssetsManager.h"
#include "game/host/GameHost.h"
#include "game/keyboard/Key.h"
#include "game/utils/AtlasLoader.h"
#include "game/utils/MobileUtils.h"
#include "game/utils/SaveLoadData.h"

namespace {

using game::GameHost;

// Runs one after another in one process, as a test binary makes them: each
// hears the back key as its own processor says, whatever the runs before.
TEST(GameHostTest, EachRunInTurnTurnsTheBackKeyIntoASignalOnlyOnArm) {
  struct Run {
    const char* arch;
    int backs;
  };
  core::Application& application = core::Application::instance();
  for (const Run run : {Run{"ARM", 1}, Run{"ARM", 1}, Run{"x86", 0}, Run{"ARM", 1}}) {
    GameHost host({.deviceWidth = 320, .deviceHeight = 240, .assetsDir = MOSSBANK_SOURCE_ASSETS, .arch = run.arch});
    host.launch();
    int backs = 0;
    auto& device = game::MobileUtils::getInstance();
    const core::Connection counting = device.onBack.add([&backs] { ++backs; });
    const core::KeyEvent back = application.pressKey(core::keys::Back);
    device.onBack.remove(counting);
    EXPECT_EQ(backs, run.backs) << run.arch;
    EXPECT_EQ(back.defaultPrevented, run.backs > 0) << run.arch;
  }
}

// The key state follows the classic stage of the run: keys held in one run
// are not held in the next, and the next run's keys are heard.
TEST(GameHostTest, EachRunInTurnHoldsKeysOnItsOwnClassicStage) {
  core::Application& application = core::Application::instance();
  for (int run = 0; run < 3; ++run) {
    GameHost host({.deviceWidth = 320, .deviceHeight = 240, .assetsDir = MOSSBANK_SOURCE_ASSETS});
    host.launch();
    EXPECT_FALSE(game::Key::isDown(core::keys::Shift)) << run;
    application.pressKey(core::keys::Shift);
    EXPECT_TRUE(game::Key::isDown(core::keys::Shift)) << run;
  }
  EXPECT_THROW(game::Key::isDown(core::keys::Shift), std::logic_error) << "no run, no key state";
}

// Each run's saved progress is that of its own data directory: a fresh one
// starts from the first level, whatever the run before reached.
TEST(GameHostTest, EachRunInTurnStartsFromTheProgressOfItsOwnDataDirectory) {
  for (const uint32_t reached : {30u, 40u, 2u}) {
    GameHost host({.deviceWidth = 320, .deviceHeight = 240, .assetsDir = MOSSBANK_SOURCE_ASSETS});
    game::SaveLoadData& progress = game::SaveLoadData::getInstance();
    EXPECT_EQ(progress.unlockedLevel(), 1u) << "before reaching " << reached;
    progress.unlockLevel(reached);
  }
}

// A run that ends while its start-up is still loading atlas pages puts
// every static back as the process had it, and its page loads end with it
// rather than posting to a loop that is gone; the next run starts afresh.
TEST(GameHostTest, ARunEndedMidLoadLeavesEveryStaticAsAtLaunch) {
  ASSERT_TRUE(game::GameStatics::atLaunchState()) << "a test before this one left a static behind";
  for (int run = 0; run < 2; ++run) {
    {
      GameHost host({.deviceWidth = 320, .deviceHeight = 240, .assetsDir = MOSSBANK_SOURCE_ASSETS});
      host.launch();
      ASSERT_TRUE(host.framesUntil([] { return game::AtlasLoader::loading(); })) << run;
      EXPECT_FALSE(game::GameStatics::atLaunchState()) << "a launched run sets its statics";
    }
    EXPECT_TRUE(game::GameStatics::atLaunchState()) << run;
  }
}

// Scopes nest: the inner one's values last as long as it does, then the
// outer one's come back, then those at launch.
TEST(GameHostTest, StaticsScopesNest) {
  {
    game::GameStatics outer{{.fitInRatio = 0.5, .isNewVersion = true}};
    {
      game::GameStatics inner{{.fitInRatio = 0.25}};
      EXPECT_EQ(game::AssetsManager::fitInRatio, 0.25);
      EXPECT_TRUE(game::SaveLoadData::IS_NEW_VERSION);
    }
    EXPECT_EQ(game::AssetsManager::fitInRatio, 0.5);
  }
  EXPECT_TRUE(game::GameStatics::atLaunchState());
}

}  // namespace
