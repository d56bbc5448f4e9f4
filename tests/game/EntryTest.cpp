/*
 * Runs the program's start without a screen: the choice of device size, the logical stage, the
 * delayed start of the GPU tree, the loading steps behind the splash and the reuse of cached
 * pictures. A launch shows the splash at once, and the rest follows as frames are run. Progress is
 * read through static pointers to the splash and the root, which can be null before or after their
 * time, so the checks follow the order of the start.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "HeadlessGame.h"
#include "TempDir.h"
#include "display/BitmapFont.h"
#include "game/MossbankGame.h"
#include "game/SplashScreen.h"
#include "game/views/main_menu/MainMenuView.h"
#include "game/utils/ImagePrepairUtil.h"
#include "game/utils/MobileUtils.h"

namespace {

using game::MainProject;

// Cases one pixel off in either dimension, and the same pair swapped, show that both numbers must
// match exactly and in this order before the window size is used.
TEST(DeviceSizeTest, OnlyAFullScreenOfExactly1680By1050IsTakenForADesktopWindow) {
  const core::Point window{1200, 800};
  struct Case {
    core::Point fullScreen;
    core::Point expected;
  };
  const std::vector<Case> cases = {
      {{1680, 1050}, window},        {{1050, 1680}, {1050, 1680}}, {{1679, 1050}, {1679, 1050}},
      {{1681, 1050}, {1681, 1050}},  {{1680, 1049}, {1680, 1049}}, {{1680, 1051}, {1680, 1051}},
      {{1920, 1080}, {1920, 1080}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MainProject::deviceSize(c.fullScreen, window), c.expected)
        << c.fullScreen.x << " x " << c.fullScreen.y;
  }
}

class OddDeviceTest : public HeadlessGame {
 protected:
  // Both sides are odd, so halving leaves fractions to drop: 400.5 becomes 400 and 240.5 becomes
  // 240.
  OddDeviceTest() : HeadlessGame(801, 481) {}
};

TEST_F(OddDeviceTest, LogicalStageDropsTheFractionAndTheTreeStartsAfter200Ms) {
  const auto entry = launch();
  EXPECT_EQ(entry->screenWidth, 400);
  EXPECT_EQ(entry->screenHeight, 240);
  EXPECT_EQ(game::AssetsManager::stage(), (core::Rect{0, 0, 400, 240}));
  EXPECT_EQ(game::AssetsManager::realStage, classicStage.get());
  ASSERT_TRUE(MainProject::splashScreen);
  EXPECT_TRUE(MainProject::splashScreen->stage()) << "the splash shows at once";

  // Stops one millisecond short of the delay, then runs a frame so that anything started too early
  // would show.
  loop.advanceFrames(1, 199);
  loop.runOneFrame();
  EXPECT_EQ(MainProject::gpuEngine, nullptr) << "nothing of the GPU tree before 200 ms";
  EXPECT_FALSE(engine.root());

  loop.advanceFrames(1, 1);  // the timeout fires
  loop.runOneFrame();        // the root is made once the context is ready
  EXPECT_EQ(MainProject::gpuEngine, &engine);
  // The viewport is twice the logical stage, 2 x 400 by 2 x 240, and not the device's own 801 x
  // 481.
  EXPECT_EQ(engine.renderer().viewport(), (core::Rect{0, 0, 800, 480})) << "one pixel short on odd sizes";
  EXPECT_EQ(engine.stage().stageWidth(), 400);
  EXPECT_EQ(engine.stage().stageHeight(), 240);
  ASSERT_TRUE(engine.root());
  EXPECT_EQ(engine.root().get(), game::MossbankGame::lastInstance);
}

class EntryTest : public HeadlessGame {};

TEST_F(EntryTest, LeavingSetsNormalIdleModeAndComingBackKeepsAwakeOnEveryProcessor) {
  for (const char* arch : {"x86", "ARM"}) {
    core::Application::instance().overrideCpuArchitecture(arch);
    // Clears what the launch for the previous processor left on the stage before launching again.
    classicStage->removeChildren();
    launch();
    auto& app = core::Application::instance();
    // Set by hand so that the change to normal on leaving can be seen.
    app.setIdleMode(core::IdleMode::KeepAwake);
    classicStage->deactivate.dispatch();
    EXPECT_EQ(app.idleMode(), core::IdleMode::Normal) << arch;
    classicStage->activate.dispatch();
    EXPECT_EQ(app.idleMode(), core::IdleMode::KeepAwake) << arch;
  }
}

// The bar's width in the progress clip's units, or a negative value while hidden.
double barShown() {
  const auto* bar = MainProject::splashScreen->progres_mc->getChildByName("bar");
  return bar->visible() ? bar->width() : -1;
}

TEST_F(EntryTest, SetProgressHidesTheBarBelowOneTenthAndSizesItInTheClipsOwnUnits) {
  launch();
  ASSERT_TRUE(MainProject::splashScreen);
  EXPECT_LT(barShown(), 0) << "the bar starts hidden";
  struct Case {
    double progress;
    double width;  // negative: hidden
  };
  // The width is 962 x progress, so 0.10 gives 96.2. The value 0.0999 shows that nothing is
  // rounded up to the limit, and coming after 0.5 it also shows that a visible bar is hidden
  // again.
  for (const Case c : {Case{0.09, -1}, Case{0.10, 96.2}, Case{1.0, 962}, Case{0.5, 481}, Case{0.0999, -1}}) {
    MainProject::splashScreen->setProgress(c.progress);
    if (c.width < 0) {
      EXPECT_LT(barShown(), 0) << c.progress;
    } else {
      EXPECT_NEAR(barShown(), c.width, 1e-9) << c.progress;
    }
  }
}

TEST_F(EntryTest, SplashCoversTheStageWithTheBarAtTheBottomAndTheTitleAboveIt) {
  launch();
  const auto& splash = *MainProject::splashScreen;
  EXPECT_EQ(splash.scaleX(), MainProject::ASSETS_SCALED);
  EXPECT_EQ(splash.scaleY(), MainProject::ASSETS_SCALED);
  // Everything below in the splash's own units: the logical stage is 512 x 384.
  const auto* back = splash.art->getChildByName("back_mc");
  const auto* title = splash.art->getChildByName("title");
  const core::Rect backBounds = back->getBounds(&splash);
  EXPECT_NEAR(backBounds.height, 384, 1e-6);
  // The background fills the height exactly and may be wider than the stage, so only a lower bound
  // holds here.
  EXPECT_GE(backBounds.width, 512 - 1e-6);
  EXPECT_NEAR(backBounds.x + backBounds.width / 2, 256, 1e-6) << "overflow is cut equally on both sides";
  EXPECT_NEAR(backBounds.y, 0, 1e-6);

  const double scale = back->scaleX();
  EXPECT_EQ(back->scaleY(), scale);
  EXPECT_EQ(splash.progres_mc->scaleX(), scale);
  EXPECT_EQ(title->scaleX(), scale);
  const core::Rect bar = splash.progres_mc->getBounds(&splash);
  EXPECT_NEAR(bar.x + bar.width / 2, 256, 1e-6);
  // The gap of 20 below the bar is scaled with the artwork.
  EXPECT_NEAR(bar.bottom(), 384 - 20 * scale, 1e-6);
  const core::Rect titleBounds = title->getBounds(&splash);
  EXPECT_NEAR(titleBounds.x + titleBounds.width / 2, 256, 1e-6);
  EXPECT_NEAR(titleBounds.bottom(), 384 - bar.height, 1e-6);
}

TEST_F(EntryTest, StartUpAdvancesTheBarInOrderRegistersTheFontsAndFadesTheSplashOut) {
  launch();
  // A copy of the pointer keeps the splash readable after the static one has been cleared at the
  // end of the fade.
  const auto splash = MainProject::splashScreen;
  std::vector<double> shown;
  // Until the last step, which starts the fade.
  framesUntil([&] {
    const double w = barShown();
    // A step may last several frames, so a width is recorded only when it differs from the one
    // before. The hidden bar reads as -1 and is skipped.
    if (w >= 0 && (shown.empty() || shown.back() != w)) shown.push_back(w);
    return w == 962;
  });
  const std::vector<double> expected = {0.11, 0.15, 0.20, 0.30, 0.40, 0.50, 0.60, 0.70, 0.80, 1.00};
  ASSERT_EQ(shown.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(shown[i], 962 * expected[i], 1e-9) << i;

  ASSERT_TRUE(game::ImagePrepairUtil::getPreparedObject());
  EXPECT_EQ(game::ImagePrepairUtil::getPreparedObject()->level, 23u) << "level 23 until a game starts";
  EXPECT_TRUE(gpu::bitmapFont("Allgemeine"));
  EXPECT_TRUE(gpu::bitmapFont("MyriadPro-Regular"));
  EXPECT_DOUBLE_EQ(engine.root()->alpha(), 0.999);

  // The texture step 3 waited for is the background of step 4, below everything.
  const auto* root = game::MossbankGame::lastInstance;
  ASSERT_TRUE(root->background);
  EXPECT_EQ(root->childAt(0), root->background);
  // A texture drawn at 0.8 of the needed size has to be enlarged by 1 / 0.8 = 1.25 to cover.
  EXPECT_DOUBLE_EQ(root->background->scaleX(), 1.25) << "drawn at 8/10 of the cover size";
  EXPECT_FALSE(root->paramFromLastStep.has_value());

  // The 0.6 s fade, then the splash leaves and is forgotten.
  frames(30);
  // At 60 frames a second the fade takes 36 frames, so it is still running after 30 and over after
  // 38.
  ASSERT_EQ(MainProject::splashScreen, splash);
  EXPECT_GT(splash->alpha(), 0);
  EXPECT_LT(splash->alpha(), 1);
  // The fade is the overlay's: the classic surface is not drawn again for it.
  EXPECT_NEAR(classicStage->surfaceAlpha(), splash->alpha(), 1e-9);
  EXPECT_TRUE(classicStage->redrawn().empty());
  frames(8);
  EXPECT_EQ(MainProject::splashScreen, nullptr);
  EXPECT_EQ(splash->parent(), nullptr);
}

// The first host goes out of scope while the loading steps are in progress. The second must then
// get past step 6, which work left over from the first could prevent.
TEST(StartUpTest, ARunThatEndsWhileItsAtlasSetsAreBuiltLeavesNoBuildBehind) {
  const auto inSetStep = [] {
    // The root is made only some time after launch, so the pointer may still be null when this is
    // first asked.
    const auto* root = game::MossbankGame::lastInstance;
    return root && root->loadStep >= 5;
  };
  {
    game::GameHost host({.deviceWidth = 1024, .deviceHeight = 768, .assetsDir = MOSSBANK_SOURCE_ASSETS});
    host.launch();
    ASSERT_TRUE(host.framesUntil(inSetStep, 3000));
  }
  // The next run on a fresh data directory builds its sets again and goes on.
  game::GameHost host({.deviceWidth = 1024, .deviceHeight = 768, .assetsDir = MOSSBANK_SOURCE_ASSETS});
  host.launch();
  ASSERT_TRUE(host.framesUntil(
      [] {
        const auto* root = game::MossbankGame::lastInstance;
        return root && root->loadStep > 6;
      },
      3000));
}

// Three starts share one data directory. The first fills it, the second must work from what it
// read although the files are damaged afterwards, and the third must notice the damage and write
// the files again.
TEST(StartUpTest, AWarmStartShowsTheCacheAsItReadItOnceTheFontsWereIn) {
  // Declared before the hosts so that the directory outlives all three.
  TempDir data;
  const game::GameHost::Options options{
      .deviceWidth = 1024, .deviceHeight = 768, .dataDir = data.path(), .assetsDir = MOSSBANK_SOURCE_ASSETS};
  const auto loadStep = [] {
    const auto* root = game::MossbankGame::lastInstance;
    return root ? root->loadStep : 0u;
  };
  const auto menuActive = [] {
    const auto* root = game::MossbankGame::lastInstance;
    return root && root->mainMenu && root->mainMenu->lastAction == "Activate";
  };
  // Tells a rewritten file by its new inode number, which relies on a rewrite putting a new file
  // in the old one's place. A missing file counts as 0.
  const auto inodes = [&] {
    std::vector<ino_t> found;
    for (const char* name : {"background.png", "main_menu1.png", "main_menu1.xml"}) {
      struct stat info {};
      found.push_back(::stat((data.path() / name).c_str(), &info) == 0 ? info.st_ino : 0);
    }
    return found;
  };
  const auto damage = [&] {
    // Cutting a file short keeps its inode, so the damage itself does not pass for a rewrite.
    for (const char* name : {"background.png", "main_menu1.png"}) std::filesystem::resize_file(data / name, 100);
  };
  {
    game::GameHost host(options);
    host.launch();
    ASSERT_TRUE(host.framesUntil(menuActive, 5000));
  }
  // Read once the first host is gone, so the later starts are compared with the files it left
  // behind.
  const auto built = inodes();
  {
    game::GameHost host(options);
    host.launch();
    ASSERT_TRUE(host.framesUntil([&] { return loadStep() >= 2; }, 3000));  // step 1 has run
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // ample for the decodes
    // Damaged once read: this start never reads them again.
    damage();
    ASSERT_TRUE(host.framesUntil(menuActive, 5000));
    EXPECT_EQ(inodes(), built) << "nothing drawn again";
  }
  {
    // The next start reads the damage: the background and the main-menu set are drawn and written again.
    game::GameHost host(options);
    host.launch();
    ASSERT_TRUE(host.framesUntil(menuActive, 5000));
    const auto now = inodes();
    // The list includes main_menu1.xml, which was not damaged: a set with a bad picture is written
    // again as a whole.
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_NE(now[i], built[i]) << i;
  }
}

TEST_F(EntryTest, BackWhileTheSplashIsUpExits) {
  launch();
  frames(14);  // the tree has started and run its first step
  ASSERT_TRUE(MainProject::splashScreen);
  // The back signal is sent directly, while the splash is still up, and must lead to an exit
  // request.
  game::MobileUtils::getInstance().onBack.dispatch();
  EXPECT_TRUE(core::Application::instance().exitRequested());
}

}  // namespace
