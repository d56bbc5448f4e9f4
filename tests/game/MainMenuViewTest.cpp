/*
 * Takes the main menu through its life on the started game's root: load, pre-activation,
 * activation, the two steps of leaving, and unload, checking what is registered, built, audible
 * and pressable on the way. load reports through onLoadComplete in a later frame, so the tests run
 * frames until the report has come before they use buttons or textures. Loading also fills the
 * level selection handed to the menu, and unloading empties it again, lets the texture set go and
 * ends the music. The layout test reuses the fixture at several screen sizes and compares bounds
 * with the stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "StartedGame.h"
#include "game/assets/AssetsManager.h"
#include "game/views/SelectGameView.h"
#include "game/views/main_menu/MainMenuView.h"
#include "media/SoundLibrary.h"
#include "media/VirtualSoundBackend.h"

namespace {

using game::AssetsManager;
using game::MainMenuView;
using game::SelectGameView;

// The menu made as the start-up makes it, with the packaged sounds on a
// backend that plays nothing, so the music can be counted.
class MainMenuViewTest : public StartedGame {
 protected:
  using StartedGame::StartedGame;

  // The base goes first because root and host come from it. The started menu has to be unloaded,
  // not just taken off the root, since a test expects the menu's textures to be unregistered
  // before its own load.
  void SetUp() override {
    StartedGame::SetUp();
    // The start-up's own menu, active on the root, makes way for the one under test.
    if (const auto& started = root->mainMenu) {
      started->onPreDeactivate();
      started->unload();
      started->removeFromParent();
    }
    // The theme is far longer than the effect: one test spends sixty frames away from the menu and
    // expects the music to be playing still.
    backend->defineClip("menuTheme", 60000);
    backend->defineClip("soundfx1", 100);
    host.statics().setSounds(std::make_shared<media::SoundLibrary>(MOSSBANK_SOURCE_ASSETS "/sounds", backend));
    selection = std::make_shared<SelectGameView>();
    menu = std::make_shared<MainMenuView>(selection);
  }

  // A menu that the test has already unloaded is not unloaded twice. The menu goes before the
  // sounds are taken from the host, and the base comes last, so unload still finds both in place.
  void TearDown() override {
    if (menu && menu->loaded) menu->unload();
    menu.reset();
    host.statics().setSounds(nullptr);
    StartedGame::TearDown();
  }

  // Loads the menu on the root, as the start-up does, and waits for its report.
  void loadMenu() {
    root->addChild(menu);
    int reports = 0;
    // Added for one report only: loadMenu may run again after an unload, and by then the counter
    // this handler refers to is gone.
    menu->onLoadComplete.addOnce([&](const game::BasicViewPtr& view) {
      EXPECT_EQ(view, menu);
      ++reports;
    });
    menu->load();
    EXPECT_EQ(reports, 0) << "never inside load";
    ASSERT_TRUE(framesUntil([&] { return reports == 1; }));
  }

  void show() {
    menu->onPreActivate();
    menu->onActivate();
  }
  // The song is decoded off the main thread; it sounds once it has arrived.
  void untilTheMusicArrives() {
    // sound is empty until a showing sets it, so it is tested before being asked whether it has
    // arrived.
    ASSERT_TRUE(framesUntil([&] { return menu->sound && menu->sound->arrived(); }));
  }

  std::shared_ptr<media::VirtualSoundBackend> backend = std::make_shared<media::VirtualSoundBackend>(8);
  std::shared_ptr<SelectGameView> selection;
  std::shared_ptr<MainMenuView> menu;
};

TEST_F(MainMenuViewTest, LoadRegistersTheSetThenBuildsTheMenuAndTheSelection) {
  // Shows that the registration found after loading comes from this load and is not left over from
  // the started menu.
  EXPECT_FALSE(AssetsManager::getInstance().isRegistered("main_menu_back_mc"));
  loadMenu();
  EXPECT_TRUE(menu->loaded);
  EXPECT_EQ(menu->lastAction, "load");
  EXPECT_TRUE(AssetsManager::getInstance().isRegistered("main_menu_back_mc"));
  EXPECT_EQ(selection->items.size(), 50u) << "the selection is built once the set is there";
  ASSERT_TRUE(menu->startButton && menu->loadButton);
  EXPECT_EQ(menu->startButton->name(), "btn_start_game");
  EXPECT_EQ(menu->loadButton->name(), "btn_load_game");
  EXPECT_TRUE(menu->sky && menu->burnedSheep && menu->butterfly && menu->flyingSheep);
  EXPECT_EQ(menu->flock.size(), 3u);
  EXPECT_EQ(menu->rateButton, nullptr) << "a desktop has no rating prompt";
  EXPECT_FALSE(menu->sound) << "the music starts with the showing";
}

TEST_F(MainMenuViewTest, ButtonsReportOnlyWhileTheMenuIsTheActiveScreen) {
  loadMenu();
  int newGames = 0, loadGames = 0;
  menu->onNewGame.add([&] { ++newGames; });
  menu->onLoadGame.add([&] { ++loadGames; });
  const auto pressBoth = [&] {
    tap(centreOf(*menu->startButton));
    tap(centreOf(*menu->loadButton));
  };

  // The same taps are repeated in every phase. Only those between onActivate and onPreDeactivate
  // may count, so both counters go from 0 to 1 and stay there.
  pressBoth();
  menu->onPreActivate();
  pressBoth();
  EXPECT_EQ(newGames + loadGames, 0) << "not during the fade-in";
  menu->onActivate();
  pressBoth();
  EXPECT_EQ(newGames, 1);
  EXPECT_EQ(loadGames, 1);
  menu->onPreDeactivate();
  pressBoth();
  menu->onDeactivate();
  pressBoth();
  EXPECT_EQ(newGames, 1);
  EXPECT_EQ(loadGames, 1);
}

TEST_F(MainMenuViewTest, APressShrinksTheButtonUntilItIsLetGo) {
  loadMenu();
  show();
  const double scale = menu->startButton->scaleX();
  // Taken before the press, as the reference for the check below: shrinking about a corner would
  // move the centre away from this point.
  const core::Point middle = centreOf(*menu->startButton);
  engine.feedTouch(1, gpu::TouchPhase::Began, middle);
  EXPECT_LT(menu->startButton->scaleX(), scale);
  EXPECT_EQ(centreOf(*menu->startButton).x, middle.x) << "about its middle";
  engine.feedTouch(1, gpu::TouchPhase::Ended, middle);
  EXPECT_DOUBLE_EQ(menu->startButton->scaleX(), scale);
}

TEST_F(MainMenuViewTest, TheMusicPlaysOnAcrossShowingsUntilTheOwnerStopsIt) {
  loadMenu();
  show();
  untilTheMusicArrives();
  EXPECT_TRUE(menu->sound->isPlaying());
  EXPECT_EQ(backend->playingCount(), 1u);
  // Holding the pointer keeps the first sound alive after the menu drops it. Its address cannot be
  // reused, so the inequality at the end really means a new object.
  const auto music = menu->sound;
  const auto channel = music->channel();

  // To the level selection and back: the menu is shown again, its music goes on.
  menu->onPreDeactivate();
  menu->onDeactivate();
  frames(60);
  show();
  EXPECT_EQ(menu->sound, music);
  // The same object could have been stopped and played again; the unchanged channel rules that
  // out.
  EXPECT_EQ(music->channel(), channel) << "never restarted";
  EXPECT_EQ(backend->playingCount(), 1u);

  // Leaving the pair for another screen: the owner stops and drops it; the next showing starts anew.
  menu->sound->stop();
  // Stopping alone would leave the field filled, and the showing above kept the sound it found
  // there. The field is emptied so that the next showing has to make a new one.
  menu->sound.reset();
  menu->onPreDeactivate();
  menu->onDeactivate();
  show();
  untilTheMusicArrives();
  EXPECT_NE(menu->sound, music);
  EXPECT_EQ(backend->playingCount(), 1u);
}

TEST_F(MainMenuViewTest, UnloadReleasesTheSelectionTheMenuAndTheSetAndALaterLoadBuildsAgain) {
  loadMenu();
  show();
  // Weak, so that the test itself keeps neither object alive; they expire only if unload leaves no
  // owner at all.
  const std::weak_ptr<gpu::DisplayObject> sky = menu->sky;
  const std::weak_ptr<gpu::DisplayObject> sheep = menu->burnedSheep;
  // Strong, unlike the two above: the texture object must outlive its registration to be asked
  // whether it was disposed.
  const gpu::TexturePtr back = AssetsManager::getInstance().getTexture("main_menu_back_mc");
  menu->onPreDeactivate();
  menu->onDeactivate();
  menu->unload();

  EXPECT_FALSE(menu->loaded);
  EXPECT_EQ(menu->lastAction, "unload");
  EXPECT_EQ(menu->numChildren(), 0);
  EXPECT_TRUE(selection->items.empty());
  EXPECT_EQ(selection->numChildren(), 0);
  EXPECT_TRUE(sky.expired());
  EXPECT_TRUE(sheep.expired());
  EXPECT_FALSE(menu->sound);
  EXPECT_EQ(backend->playingCount(), 0u);
  for (const std::string& name : AssetsManager::mainMenuTextureNames())
    EXPECT_FALSE(AssetsManager::getInstance().isRegistered(name)) << name;
  EXPECT_TRUE(back->disposed()) << "the pages are released";

  // The same menu and selection are used again, so unload must leave both fit for another load.
  loadMenu();
  EXPECT_TRUE(menu->loaded);
  EXPECT_EQ(selection->items.size(), 50u);
  EXPECT_TRUE(AssetsManager::getInstance().isRegistered("main_menu_back_mc"));
}

TEST_F(MainMenuViewTest, UnloadedBeforeItsSetArrivesTheMenuReleasesTheSetAndNeverReports) {
  root->addChild(menu);
  int reports = 0;
  menu->onLoadComplete.add([&](const game::BasicViewPtr&) { ++reports; });
  menu->load();
  menu->unload();
  // Once the set has arrived and been let go, another set can load.
  bool playView = false;
  // generatePlayViewTexture throws a logic_error while the menu's set is still on its way, so it
  // is tried again until it is accepted.
  ASSERT_TRUE(framesUntil([&] {
    try {
      AssetsManager::getInstance().generatePlayViewTexture([&] { playView = true; });
      return true;
    } catch (const std::logic_error&) {
      return false;
    }
  }));
  ASSERT_TRUE(framesUntil([&] { return playView; }));
  // Checked only after the other set has loaded. Straight after unload a count of 0 would prove
  // nothing, as the report could still have been on its way.
  EXPECT_EQ(reports, 0);
  EXPECT_FALSE(menu->loaded);
  EXPECT_EQ(menu->numChildren(), 0);
  EXPECT_TRUE(selection->items.empty());
  EXPECT_FALSE(AssetsManager::getInstance().isRegistered("main_menu_back_mc"));
}

// The layout on the shapes of the screens the game meets, from 4:3 to 19.5:9.
struct Device {
  int width, height;
};

class MainMenuLayoutTest : public MainMenuViewTest, public ::testing::WithParamInterface<Device> {
 protected:
  // GetParam is static and Google Test sets the parameter before it constructs the fixture, so it
  // can be used here although the WithParamInterface base is not constructed yet.
  MainMenuLayoutTest() : MainMenuViewTest(GetParam().width, GetParam().height) {}
};

TEST_P(MainMenuLayoutTest, EverythingToReadOrPressLiesInsideTheSafeAreaAndTheCaptionsOnTheirPlanks) {
  loadMenu();
  show();
  frames(90);
  const core::Rect stage = AssetsManager::stage();
  // The margin is 3 % of the height on all four sides, left and right included. A stage of 1920 by
  // 1080 gives 32.4 and leaves an area of 1855.2 by 1015.2.
  const double inset = 0.03 * stage.height;
  const core::Rect safe{inset, inset, stage.width - 2 * inset, stage.height - 2 * inset};
  const auto inside = [](const core::Rect& outer, const core::Rect& r) {
    return r.x >= outer.x && r.y >= outer.y && r.x + r.width <= outer.x + outer.width &&
           r.y + r.height <= outer.y + outer.height;
  };
  std::vector<gpu::DisplayObjectPtr> images;
  for (int i = 0; i < menu->numChildren(); ++i) images.push_back(menu->childAt(i));
  // Finds the child that shows a named texture. Textures can share a page, so the page alone does
  // not identify one and the region on it is compared too. A miss is recorded without ending the
  // test; the assertion after the three lookups stops it before a null pointer is used.
  const auto pictureOf = [&](const char* name) -> gpu::DisplayObjectPtr {
    const gpu::TexturePtr texture = AssetsManager::getInstance().getTexture(name);
    for (const auto& child : images)
      if (auto image = std::dynamic_pointer_cast<gpu::Image>(child);
          image && image->texture()->page() == texture->page() &&
          image->texture()->regionOnPage() == texture->regionOnPage())
        return image;
    ADD_FAILURE() << name << " is not on the menu";
    return nullptr;
  };
  const auto title = pictureOf("mossbank_top");
  const auto logo = pictureOf("logo_mc2");
  const auto sign = pictureOf("atlasGraphic");
  ASSERT_TRUE(title && logo && sign);
  for (const auto& shown : {title, logo, sign, gpu::DisplayObjectPtr(menu->startButton),
                            gpu::DisplayObjectPtr(menu->loadButton)})
    EXPECT_TRUE(inside(safe, shown->bounds(nullptr))) << "outside the safe area";
  // y grows downwards, so the title's lower edge must not pass the signpost's upper one.
  EXPECT_LE(title->bounds(nullptr).y + title->bounds(nullptr).height, sign->bounds(nullptr).y);

  // Each caption lies within its plank: the planks span the signpost's width but for its ends.
  const core::Rect board = sign->bounds(nullptr);
  // Given as shares of the signpost, so it holds at any scale: for a board of 200 by 100 at the
  // origin the planks span 6 to 194 across and 11 to 71 down.
  const core::Rect planks{board.x + 0.03 * board.width, board.y + 0.11 * board.height, 0.94 * board.width,
                          0.6 * board.height};
  const core::Rect start = menu->startButton->bounds(nullptr);
  const core::Rect load = menu->loadButton->bounds(nullptr);
  EXPECT_TRUE(inside(planks, start));
  EXPECT_TRUE(inside(planks, load));
  EXPECT_LE(start.y + start.height, load.y) << "one caption a plank";
  shot("menu_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(Shapes, MainMenuLayoutTest,
                         ::testing::Values(Device{1024, 768}, Device{1920, 1080}, Device{2340, 1080},
                                           Device{2732, 2048}, Device{1280, 800}),
                         [](const auto& info) {
                           // Becomes part of the test's name, where Google Test takes only
                           // letters, digits and underscores; hence the x between the numbers.
                           // Each name must also be unique.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
