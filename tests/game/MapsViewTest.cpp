/*
 * Tests the map screen between levels: its artwork arriving in the background, the board with the
 * path so far, the walk to the current spot, the level label, the taps that complete the screen
 * and the release of everything afterwards. A showing sets currentMapIndex, loads, waits frame by
 * frame for onLoadComplete, activates, deactivates and unloads, and several tests repeat that
 * cycle on one MapsView. Map indexes count from 0 to 48, while level numbers start at 1.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "StartedGame.h"
#include "game/assets/AssetsManager.h"
#include "display/TextField.h"
#include "game/utils/ImagePrepairUtil.h"
#include "game/views/maps/MapsView.h"

namespace {

using game::AssetsManager;
using game::MapsView;

class MapsViewTest : public StartedGame {
 protected:
  using StartedGame::StartedGame;

  void SetUp() override {
    StartedGame::SetUp();
    map = std::make_shared<MapsView>();
    root->addChild(map);
  }

  void TearDown() override {
    if (map->loaded) map->unload();
    StartedGame::TearDown();
  }

  // The index is set before load, which builds the board for it. Returns only after the one report
  // has come, so callers can use spots, walker and buttons at once.
  void loadAt(int index) {
    map->currentMapIndex = index;
    int reports = 0;
    map->onLoadComplete.addOnce([&](const game::BasicViewPtr& view) {
      EXPECT_EQ(view, map);
      ++reports;
    });
    map->load();
    ASSERT_TRUE(framesUntil([&] { return reports == 1; }));
    ASSERT_TRUE(map->loaded);
  }

  void show() {
    map->onPreActivate();
    map->onActivate();
  }

  // The centre of an object in the coordinates of another, so that spots can be compared with the
  // marker's and walker's own x and y on the board.
  static core::Point centreIn(const gpu::DisplayObject& object, const gpu::DisplayObject& space) {
    const core::Rect b = object.bounds(&space);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }

  std::shared_ptr<MapsView> map;
};

TEST_F(MapsViewTest, MadeBeforeTheScalesItBuildsNothingUntilLoad) {
  EXPECT_FALSE(map->loaded);
  EXPECT_EQ(map->numChildren(), 0);
  EXPECT_FALSE(map->lastAction.has_value());
}

TEST_F(MapsViewTest, TheArtIsDrawnBehindTheLoadAndAnUnloadOnTheWayDropsItWhole) {
  bool reported = false;
  map->onLoadComplete.add([&](const game::BasicViewPtr&) { reported = true; });
  const auto registered = [] { return AssetsManager::getInstance().isRegistered("mapBack"); };
  // Long enough in real time for the worker to finish what it was given.
  const auto settle = [this] {
    // Running frames alone may take next to no real time, so each turn also sleeps: 100 turns of 5
    // ms give the worker at least half a second.
    for (int turn = 0; turn < 100; ++turn) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };

  map->load();
  EXPECT_FALSE(reported);
  EXPECT_FALSE(map->loaded);
  EXPECT_FALSE(registered());
  ASSERT_TRUE(framesUntil([&] { return reported; }));
  EXPECT_NE(AssetsManager::getInstance().getTexture("mapBack"), nullptr);
  map->unload();

  // Unloaded before the art arrives.
  reported = false;
  map->load();
  map->unload();
  settle();
  EXPECT_FALSE(reported);
  EXPECT_FALSE(registered());

  // Unloaded in the turn its first page went up, before the board is built.
  map->load();
  // Stops in the first frame in which the background is registered. The report has not come yet,
  // so the unload falls between the arrival of the art and the end of the load.
  ASSERT_TRUE(framesUntil(registered));
  EXPECT_FALSE(reported);
  map->unload();
  settle();
  EXPECT_FALSE(reported);
  EXPECT_FALSE(registered());
  EXPECT_EQ(map->numChildren(), 0);
}

TEST_F(MapsViewTest, TheBoardShowsThePathSoFarAndTheSheepWalksFromThePreviousSpotToTheCurrentOne) {
  // The first spot, one in the middle and the last. At 20, spots 0 to 19 are tinted, the walker
  // starts on 19 and the marker stands on 20. At 0 there is no previous spot, so the start is the
  // current spot and the walk counts as done from the beginning.
  for (const int index : {0, 20, 48}) {
    SCOPED_TRACE(index);
    loadAt(index);
    ASSERT_EQ(map->spots.size(), 49u);
    for (int i = 0; i < 49; ++i)
      EXPECT_EQ(map->spots[i]->color() != 0xFFFFFF, i < index) << "spot " << i << " is passed";
    const core::Point here = centreIn(*map->spots[index], *map->board);
    EXPECT_NEAR(map->marker->x(), here.x, 1);
    EXPECT_NEAR(map->marker->y(), here.y, 1);

    const core::Point start = centreIn(*map->spots[std::max(0, index - 1)], *map->board);
    EXPECT_NEAR(map->walker->x(), start.x, 1);
    EXPECT_NEAR(map->walker->y(), start.y, 1);
    EXPECT_EQ(map->walked, index == 0) << "the first spot has no walk";
    show();
    // Turns the walk's length into frames at sixty a second, with two to spare for the fraction
    // the cast drops.
    frames(static_cast<int>(MapsView::WALK_SECONDS * 60) + 2);
    EXPECT_TRUE(map->walked);
    EXPECT_NEAR(map->walker->x(), here.x, 1);
    EXPECT_NEAR(map->walker->y(), here.y, 1);
    shot("map_" + std::to_string(index) + "_1024x768");
    map->onPreDeactivate();
    map->onDeactivate();
    map->unload();
  }
}

TEST_F(MapsViewTest, TheLabelNamesTheLevelAboutToBePlayedAlsoWhenTwoShareTheLastSpot) {
  struct Case {
    int prepared;  // level number
    int index;
    const char* label;
  };
  // Spot 48 serves both level 49 and level 50, so there the prepared level decides the label. In
  // the last case the prepared level 7 does not belong to spot 30, and the label is the index plus
  // one, 31.
  for (const Case c : {Case{50, 48, "LEVEL 50"}, Case{49, 48, "LEVEL 49"}, Case{1, 0, "LEVEL 1"}, Case{7, 30, "LEVEL 31"}}) {
    SCOPED_TRACE(c.label);
    game::ImagePrepairUtil::prepare(root->levels[static_cast<std::size_t>(c.prepared - 1)]);
    loadAt(c.index);
    ASSERT_TRUE(map->levelLabel);
    std::shared_ptr<gpu::TextField> text;
    for (int i = 0; i < map->levelLabel->numChildren(); ++i)
      if (auto field = std::dynamic_pointer_cast<gpu::TextField>(map->levelLabel->childAt(i))) text = field;
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), c.label);
    EXPECT_TRUE(text->fitted());
    map->unload();
  }
}

TEST_F(MapsViewTest, PlayAndATapAfterTheWalkCompleteOnlyWhileTheMapIsActive) {
  loadAt(5);
  int completes = 0;
  // Added once and kept across the unload and second load below, so the count runs on from 1 to 2.
  map->onComplete.add([&] { ++completes; });
  const core::Point play = centreOf(*map->playButton);
  const core::Point meadow{AssetsManager::stage().width * 0.3, AssetsManager::stage().height * 0.5};
  EXPECT_EQ(map->playButton->name(), "play");

  tap(play);
  map->onPreActivate();
  tap(play);
  EXPECT_EQ(completes, 0) << "refused before the map is active";
  map->onActivate();
  // The walk has only just begun here. The land ignores a tap until it is over, whereas the play
  // button next works at once.
  tap(meadow);
  EXPECT_EQ(completes, 0) << "a tap on the land waits for the walk";
  tap(play);
  EXPECT_EQ(completes, 1);
  tap(play);
  EXPECT_EQ(completes, 1) << "once a showing";
  map->onPreDeactivate();
  map->onDeactivate();
  map->unload();

  loadAt(5);
  show();
  frames(static_cast<int>(MapsView::WALK_SECONDS * 60) + 2);
  tap(meadow);
  EXPECT_EQ(completes, 2) << "after the walk a tap anywhere goes on";
  map->onPreDeactivate();
  tap(play);
  EXPECT_EQ(completes, 2);
}

TEST_F(MapsViewTest, FiftyShowingsLeaveNoTextureListenerOrDisplayObjectBehind) {
  // Weak references from all showings are gathered and tested only at the end, so the test keeps
  // nothing alive itself.
  std::vector<std::weak_ptr<gpu::DisplayObject>> objects;
  std::vector<std::weak_ptr<gpu::GpuTexture>> pages;
  for (int showing = 0; showing < 50; ++showing) {
    // There are 49 spots, so the fiftieth showing wraps round to index 0.
    loadAt(showing % 49);
    show();
    frames(3);
    map->forEachInSubtree([&](gpu::DisplayObject& object) {
      // The map itself is left out, as the fixture goes on holding it.
      if (&object != map.get()) objects.push_back(object.weak_from_this());
    });
    for (const auto& name : {"mapBack", "spot0", "snowFlake", "sheepWalk1", "butterfly3Wing"})
      pages.push_back(AssetsManager::getInstance().getTexture(name)->page());
    map->onPreDeactivate();
    map->onDeactivate();
    map->unload();
    EXPECT_EQ(map->numChildren(), 0);
    EXPECT_FALSE(map->loaded);
    EXPECT_FALSE(AssetsManager::getInstance().isRegistered("mapBack"));
    EXPECT_FALSE(map->hasEventListener(gpu::TouchEvent::type, map.get()));
  }
  frames(2);
  for (const auto& object : objects) EXPECT_TRUE(object.expired());
  // A page may outlive its showing as an object, provided that what it held has been released.
  for (const auto& page : pages) EXPECT_TRUE(page.expired() || page.lock()->released());
}

class MapsViewWideTest : public MapsViewTest {
 protected:
  MapsViewWideTest() : MapsViewTest(1920, 1080) {}
};

TEST_F(MapsViewWideTest, TheBoardIsCentredAndThePlayButtonSitsInTheStagesCorner) {
  for (const int index : {0, 20, 48}) {
    loadAt(index);
    show();
    frames(static_cast<int>(MapsView::WALK_SECONDS * 60) + 2);
    const core::Rect stage = AssetsManager::stage();
    const core::Rect board = map->board->bounds(nullptr);
    EXPECT_NEAR(board.x + board.width / 2, stage.width / 2, 1);
    EXPECT_NEAR(board.height, stage.height, 1);
    const core::Rect play = map->playButton->bounds(nullptr);
    // The button's centre must lie in the right quarter, beyond 1440 on a stage 1920 wide, and its
    // edges must stay within the stage.
    EXPECT_GT(play.x + play.width / 2, stage.width * 0.75);
    EXPECT_LT(play.x + play.width, stage.width);
    EXPECT_LT(play.y + play.height, stage.height);
    shot("map_" + std::to_string(index) + "_1920x1080");
    map->onPreDeactivate();
    map->onDeactivate();
    map->unload();
  }
}

}  // namespace
