/*
 * Builds the level selection screen on registered plain boxes and checks its layout, its paging
 * and what load and unload leave behind. The save data decides at load which of the 50 levels
 * become buttons; after that arrows and swipes change the page number at once, while the boxes on
 * the screen are exchanged later by a delayed switch. Tests therefore act first and then advance a
 * virtual clock to points before and after that switch. Sizes come from the registered boxes and
 * offsets are scaled by the fit ratio of 0.5, which makes exact positions predictable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "RegisteredTextures.h"
#include "TempDir.h"
#include "core/Loop.h"
#include "display/Button.h"
#include "display/Image.h"
#include "display/TextField.h"
#include "game/host/GameHost.h"
#include "game/utils/SaveLoadData.h"
#include "game/views/SelectGameView.h"
#include "platform/KeyValueStore.h"
#include "tween/Juggler.h"

namespace {

using game::SelectGameView;

// The sizes enter the expected positions further down. The order matters too: the last test
// removes "lock" by its index.
std::vector<RegisteredTextures::Box> menuPictures() {
  return {{"loadGame_mc", 900, 640}, {"btn_back", 120, 50}, {"loadBox", 140, 130},
          {"lock", 60, 70},          {"arrow_mc", 90, 60}};
}

class SelectGameViewTest : public ::testing::Test {
 protected:
  std::shared_ptr<SelectGameView> loadedView() {
    auto view = std::make_shared<SelectGameView>(saveData);
    view->load();
    return view;
  }

  // Advances the clock in 10 ms frames.
  void advance(int ms) { loop.advanceFrames(ms / 10, 10); }

  // The level numbers of the items on the screen, in display order.
  static std::vector<int> shownLevels(const SelectGameView& view) {
    std::vector<int> levels;
    // Walks the children and looks each one up in items, where index 0 is level 1. The panel, the
    // back button and the arrows are not in items and drop out.
    for (int c = 0; c < view.numChildren(); ++c) {
      const auto found = std::find(view.items.begin(), view.items.end(), view.childAt(c));
      if (found != view.items.end()) levels.push_back(static_cast<int>(found - view.items.begin()) + 1);
    }
    return levels;
  }

  static std::vector<int> levelRange(int first, int last) {
    std::vector<int> levels;
    for (int l = first; l <= last; ++l) levels.push_back(l);
    return levels;
  }

  // A quick, nearly level stroke of one finger: dx sideways against 5 down within 60 ms. A
  // negative dx moves to the next page, a positive one to the previous.
  void swipe(SelectGameView& view, double dx) {
    const double now = 0;  // the stroke only measures its own duration
    view.swipeGesture->feed(7, gpu::TouchPhase::Began, {500, 400}, &view, now);
    view.swipeGesture->feed(7, gpu::TouchPhase::Moved, {500 + dx, 405}, &view, now + 50);
    view.swipeGesture->feed(7, gpu::TouchPhase::Ended, {500 + dx, 405}, &view, now + 60);
  }

  game::GameStatics statics{{.stage = core::Point{1024, 768}, .fitInRatio = 0.5}};
  RegisteredTextures textures{menuPictures()};
  // Directory, store and save data each serve the one below, so they are declared in this order
  // and destroyed in reverse.
  const TempDir storeDir;
  plat::KeyValueStore store{storeDir.path(), "mossbank"};
  game::SaveLoadData saveData{store};
  // With a virtual clock nothing moves until advance is called, so fades can be stopped at a
  // chosen millisecond.
  core::Loop loop{std::make_shared<core::VirtualClock>()};
  tween::Juggler juggler{loop};
};

TEST_F(SelectGameViewTest, IsLoadedFromTheStartAndBuildsNothingUntilLoad) {
  SelectGameView view(saveData);
  EXPECT_TRUE(view.loaded);
  EXPECT_FALSE(view.lastAction.has_value());
  EXPECT_EQ(view.numChildren(), 0);
  EXPECT_TRUE(view.items.empty());
}

TEST_F(SelectGameViewTest, LevelsUpToTheStoredOneAreButtonsAndTheRestLocked) {
  struct Case {
    int stored;  // 0: nothing stored
    int open;
  };
  // The first level is open even with nothing stored. A stored 51 opens no more than the 50 boxes
  // there are.
  for (const Case c : {Case{0, 1}, Case{7, 7}, Case{50, 50}, Case{51, 50}}) {
    SCOPED_TRACE(c.stored);
    if (c.stored) store.set("unlocked", static_cast<int64_t>(c.stored));
    auto view = loadedView();
    EXPECT_EQ(view->lastAction, "load");
    ASSERT_EQ(view->items.size(), 50u);
    for (int i = 0; i < 50; ++i) {
      // The type tells the two kinds apart: an open level is a Button, a locked one a plain
      // Sprite.
      const auto button = std::dynamic_pointer_cast<gpu::Button>(view->items[i]);
      EXPECT_EQ(button != nullptr, i < c.open) << "level " << i + 1;
      if (button) {
        EXPECT_EQ(button->text(), std::to_string(i + 1));
        EXPECT_TRUE(button->touchable());
      } else {
        EXPECT_FALSE(view->items[i]->touchable()) << "a locked box takes no touch";
      }
    }
    // The first page of 15 is shown however far the player has come.
    EXPECT_EQ(shownLevels(*view), levelRange(1, 15));
  }
}

TEST_F(SelectGameViewTest, LockedBoxShowsFadedFaceAndNumberUnderAFullLockInItsMiddle) {
  auto view = loadedView();
  // Nothing is stored, so level 2 at index 1 is the first locked box.
  const auto box = std::dynamic_pointer_cast<gpu::Sprite>(view->items[1]);
  ASSERT_TRUE(box);
  // Child order is drawing order: face, number, then the lock on top. The fade sits on the first
  // two and not on the box, which would fade the lock as well.
  ASSERT_EQ(box->numChildren(), 3);
  const auto face = std::dynamic_pointer_cast<gpu::Image>(box->childAt(0));
  const auto number = std::dynamic_pointer_cast<gpu::TextField>(box->childAt(1));
  const auto lock = std::dynamic_pointer_cast<gpu::Image>(box->childAt(2));
  ASSERT_TRUE(face && number && lock);
  EXPECT_DOUBLE_EQ(face->alpha(), 0.7);
  EXPECT_DOUBLE_EQ(number->alpha(), 0.7);
  EXPECT_DOUBLE_EQ(lock->alpha(), 1);
  EXPECT_EQ(number->text(), "2");
  EXPECT_EQ(number->font(), "Allgemeine");
  EXPECT_EQ(number->color(), 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(number->fontSize(), 149.72 * 0.5 * 8 / 10);
  // The number's field covers the whole box picture of 140 by 130.
  EXPECT_EQ(number->localBounds(), (core::Rect{0, 0, 140, 130}));
  EXPECT_DOUBLE_EQ(lock->x(), (140 - 60) / 2.0);
  EXPECT_DOUBLE_EQ(lock->y(), (130 - 70) / 2.0);
}

TEST_F(SelectGameViewTest, PanelBackButtonBoxesAndArrowsArePlacedInDesignUnits) {
  auto view = loadedView();
  const double fit = 0.5;
  const auto panel = std::dynamic_pointer_cast<gpu::Image>(view->childAt(0));
  ASSERT_TRUE(panel);
  // The panel is centred and then pushed down by 30 design units: px = 62 and py = 64 + 15 = 79.
  const double px = (1024 - 900) / 2.0, py = (768 - 640) / 2.0 + 30 * fit;
  EXPECT_DOUBLE_EQ(panel->x(), px);
  EXPECT_DOUBLE_EQ(panel->y(), py);

  const auto back = std::dynamic_pointer_cast<gpu::Button>(view->childAt(1));
  ASSERT_TRUE(back);
  EXPECT_DOUBLE_EQ(back->x(), px + 80 * fit);
  // Measured at the lower edge, as the button is 50 high: 79 + 640 - 27.5 = 691.5.
  EXPECT_DOUBLE_EQ(back->y() + 50, py + 640 - 55 * fit);

  struct Box {
    int level, column, row;
  };
  // Five columns by three rows make a page. Level 7 is in column 1, row 1, at x = 62 + 575 * 0.5 =
  // 349.5. Level 16 opens the second page and shares its place with level 1.
  for (const Box b : {Box{1, 0, 0}, Box{5, 4, 0}, Box{7, 1, 1}, Box{15, 4, 2}, Box{16, 0, 0}, Box{50, 4, 0}}) {
    SCOPED_TRACE(b.level);
    EXPECT_DOUBLE_EQ(view->items[b.level - 1]->x(), px + (255 + 320 * b.column) * fit);
    EXPECT_DOUBLE_EQ(view->items[b.level - 1]->y(), py + (445 + 320 * b.row) * fit);
  }

  // Bounds are used because the back arrow is the same picture flipped by a scale of -1, so it
  // extends to the left of its x. 512 is the middle of the stage.
  const auto next = view->nextPageButton->bounds(view.get());
  const auto previous = view->backPageButton->bounds(view.get());
  EXPECT_DOUBLE_EQ(view->backPageButton->scaleX(), -1);
  EXPECT_DOUBLE_EQ(view->nextPageButton->y(), back->y());
  EXPECT_DOUBLE_EQ(view->backPageButton->y(), back->y());
  EXPECT_GT(next.x, 512);
  EXPECT_LT(previous.x + previous.width, 512);
  EXPECT_DOUBLE_EQ(next.width, 90);
  EXPECT_DOUBLE_EQ(previous.width, 90);
  EXPECT_DOUBLE_EQ(512 - (previous.x + previous.width), next.x - 512) << "mirrored about the centre";
}

TEST_F(SelectGameViewTest, PagesWrapBothWaysFromArrowsAndSwipes) {
  store.set("unlocked", static_cast<int64_t>(51));
  enum Action { Next, Previous, SwipeRight, SwipeLeft };
  struct Case {
    const char* name;
    std::vector<Action> actions;
    // The page number right after the last action, before the switch. Going back from page 0
    // leaves -1 until the switch turns it into 3, whereas going on from page 3 gives 0 at once.
    int pageDuringChange;
    int page;
    std::vector<int> levels;
  };
  const std::vector<Case> cases{
      {"next", {Next}, 1, 1, levelRange(16, 30)},
      {"previous from the first", {Previous}, -1, 3, levelRange(46, 50)},
      {"swipe right from the first", {SwipeRight}, -1, 3, levelRange(46, 50)},
      {"swipe left", {SwipeLeft}, 1, 1, levelRange(16, 30)},
      {"next from the last", {Next, Next, Next, Next}, 0, 0, levelRange(1, 15)},
      {"swipe left from the last", {Previous, SwipeLeft}, 0, 0, levelRange(1, 15)},
      {"previous twice", {Previous, Previous}, 2, 2, levelRange(31, 45)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto view = loadedView();
    for (std::size_t n = 0; n < c.actions.size(); ++n) {
      // Lets the switch before it finish, so that every action starts from a settled page.
      if (n > 0) advance(500);
      switch (c.actions[n]) {
        // Dispatching the signal stands in for a tap.
        case Next: view->nextPageButton->triggered.dispatch(); break;
        case Previous: view->backPageButton->triggered.dispatch(); break;
        case SwipeRight: swipe(*view, 80); break;
        case SwipeLeft: swipe(*view, -80); break;
      }
    }
    // Fifty levels make pages 0 to 3, and the last one holds only levels 46 to 50.
    EXPECT_EQ(view->page, c.pageDuringChange);
    advance(500);
    EXPECT_EQ(view->page, c.page);
    EXPECT_EQ(shownLevels(*view), c.levels);
  }
}

TEST_F(SelectGameViewTest, OldPageFadesOutAndStaysUntilTheSwitchThenTheNewOneFadesInStaggered) {
  store.set("unlocked", static_cast<int64_t>(51));
  auto view = loadedView();
  view->backPageButton->triggered.dispatch();  // to the last page: levels 46 to 50
  // The arrows are off until the switch.
  EXPECT_FALSE(view->nextPageButton->enabled());
  EXPECT_FALSE(view->backPageButton->enabled());

  advance(200);
  EXPECT_EQ(shownLevels(*view), levelRange(1, 15));
  EXPECT_GT(view->items[0]->alpha(), 0);
  EXPECT_LT(view->items[0]->alpha(), 1);
  EXPECT_LT(view->items[49]->alpha(), 1) << "boxes off the screen fade too";

  advance(210);  // 410 ms: not yet switched
  EXPECT_EQ(shownLevels(*view), levelRange(1, 15));
  EXPECT_FALSE(view->nextPageButton->enabled());
  // The switch falls between 410 and 420 ms, so these two steps enclose it. The new boxes replace
  // the old and the arrows come back in the same frame.
  advance(10);  // 420 ms
  EXPECT_EQ(shownLevels(*view), levelRange(46, 50));
  EXPECT_TRUE(view->nextPageButton->enabled());
  EXPECT_TRUE(view->backPageButton->enabled());

  // Box k starts 0.07 k s after the switch and takes 0.4 s.
  advance(70);
  for (int level = 46; level <= 50; ++level) EXPECT_DOUBLE_EQ(view->items[level - 1]->alpha(), 0) << level;
  advance(400);
  // Level 46 is done after 70 + 400 = 470 ms; level 50 started at 350 ms and still has 280 ms to
  // go.
  EXPECT_DOUBLE_EQ(view->items[45]->alpha(), 1);
  EXPECT_LT(view->items[49]->alpha(), 1);
  advance(280);  // 0.35 s + 0.4 s after the switch
  for (int level = 46; level <= 50; ++level) EXPECT_DOUBLE_EQ(view->items[level - 1]->alpha(), 1) << level;
}

TEST_F(SelectGameViewTest, LevelAndBackButtonsReportAlsoDuringAPageChange) {
  // The boxes used below must be open, up to level 20: a locked one would make the cast give null.
  store.set("unlocked", static_cast<int64_t>(20));
  auto view = loadedView();
  std::vector<uint32_t> selected;
  int backs = 0;
  view->onSelect.add([&](uint32_t level) { selected.push_back(level); });
  view->onBack.add([&] { ++backs; });

  std::dynamic_pointer_cast<gpu::Button>(view->items[2])->triggered.dispatch();
  view->nextPageButton->triggered.dispatch();
  // Before the switch at about 420 ms, so level 12 is chosen while its page is fading out.
  advance(300);
  std::dynamic_pointer_cast<gpu::Button>(view->items[11])->triggered.dispatch();
  advance(200);
  // By now 500 ms have passed and level 20 is on the second page.
  std::dynamic_pointer_cast<gpu::Button>(view->items[19])->triggered.dispatch();
  std::dynamic_pointer_cast<gpu::Button>(view->childAt(1))->triggered.dispatch();

  EXPECT_EQ(selected, (std::vector<uint32_t>{3, 12, 20}));
  EXPECT_EQ(backs, 1);
}

// Swipes, unlike the arrows, are not held back during a change. Each one raises the page number
// and sets its own delayed switch, and a switch shows whatever page is current when it comes due.
TEST_F(SelectGameViewTest, ASecondSwipeDuringAChangeMovesOnAndItsSwitchFadesTheSamePageInAfresh) {
  store.set("unlocked", static_cast<int64_t>(51));
  auto view = loadedView();
  swipe(*view, -80);
  advance(200);
  swipe(*view, -80);
  EXPECT_EQ(view->page, 2);
  // 420 ms after the first swipe. Page 2 appears, levels 31 to 45, and page 1 is skipped
  // altogether.
  advance(220);  // the first switch already shows the newest page
  EXPECT_EQ(shownLevels(*view), levelRange(31, 45));
  EXPECT_TRUE(view->nextPageButton->enabled());

  advance(200);  // the second switch, 200 ms later, restarts the staggered fade-in
  EXPECT_EQ(shownLevels(*view), levelRange(31, 45));
  // The fifteenth box would be opaque 1.45 s after the first switch; after the second it is not yet.
  advance(1300);
  EXPECT_LT(view->items[44]->alpha(), 1);
  advance(200);
  EXPECT_DOUBLE_EQ(view->items[44]->alpha(), 1);
}

TEST_F(SelectGameViewTest, UnloadDropsTheScreenAndTheSwipeAndAPendingSwitchDoesNothing) {
  auto view = loadedView();
  const std::weak_ptr<gpu::DisplayObject> shownBox = view->items[0];
  const std::weak_ptr<gpu::DisplayObject> hiddenBox = view->items[20];
  const std::weak_ptr<gpu::SwipeGesture> gesture = view->swipeGesture;
  // These hold the two boxes beyond unload, so that disposed can still be asked.
  const auto keptShown = shownBox.lock();
  const auto keptHidden = hiddenBox.lock();

  view->nextPageButton->triggered.dispatch();
  view->unload();
  EXPECT_EQ(view->lastAction, "unload");
  // Still true after unload, just as before the first load.
  EXPECT_TRUE(view->loaded);
  EXPECT_EQ(view->numChildren(), 0);
  EXPECT_TRUE(view->items.empty());
  EXPECT_FALSE(view->nextPageButton || view->backPageButton || view->swipeGesture);
  EXPECT_TRUE(keptShown->disposed());
  EXPECT_FALSE(keptHidden->disposed()) << "boxes off the screen are dropped, not disposed";
  // Either is fine: the gesture is gone, or something still holds it but it has been disposed.
  EXPECT_TRUE(gesture.expired() || gesture.lock()->disposed());

  // Carries the clock past the moment when the pending switch comes due. It must not put boxes
  // back on the empty screen; page 1 is what the arrow had set before unload.
  advance(500);
  EXPECT_EQ(view->numChildren(), 0);
  EXPECT_EQ(view->page, 1);
}

TEST_F(SelectGameViewTest, EachLoadStartsOnTheFirstPageAndReadsTheUnlockedLevelAnew) {
  auto view = loadedView();
  view->nextPageButton->triggered.dispatch();
  // Raising the level leaves the boxes already built as they are; level 5 becomes a button only
  // with the next load.
  saveData.unlockLevel(5);
  EXPECT_FALSE(std::dynamic_pointer_cast<gpu::Button>(view->items[4]));

  view->unload();
  view->load();  // before the old switch is due
  EXPECT_EQ(view->page, 0);
  EXPECT_TRUE(std::dynamic_pointer_cast<gpu::Button>(view->items[4]));
  // Past the due time of the switch started before unload, which would otherwise act on the newly
  // built boxes.
  advance(500);
  EXPECT_EQ(view->page, 0) << "the switch of the earlier load does nothing";
  EXPECT_EQ(shownLevels(*view), levelRange(1, 15));
  EXPECT_DOUBLE_EQ(view->items[0]->alpha(), 1);
  EXPECT_TRUE(view->nextPageButton->enabled());
}

// Stands outside the fixture, which registers the full set of pictures.
TEST(SelectGameViewWithoutItsSet, AnUnregisteredPictureFailsAtLoad) {
  std::vector<RegisteredTextures::Box> boxes = menuPictures();
  // Index 3 is the fourth entry of menuPictures.
  boxes.erase(boxes.begin() + 3);  // no "lock"
  game::GameStatics statics{{.stage = core::Point{1024, 768}, .fitInRatio = 0.5}};
  RegisteredTextures textures{boxes};
  const TempDir dir;
  {
    plat::KeyValueStore store{dir.path(), "mossbank"};
    game::SaveLoadData saveData{store};
    auto view = std::make_shared<SelectGameView>(saveData);
    try {
      view->load();
      FAIL() << "loaded without the lock picture";
    } catch (const std::runtime_error& e) {
      // The message names the picture and is compared to the letter, including its two spaces.
      EXPECT_STREQ(e.what(), "textureAssociate[lock]  is null");
    }
  }
}

}  // namespace
