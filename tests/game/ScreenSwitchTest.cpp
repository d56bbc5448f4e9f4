#include "game/ScreenSwitch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "core/Faults.h"
#include "game/LoadingBoxPopup.h"
#include "vector/MovieClip.h"

namespace {

using game::BasicView;
using game::BasicViewPtr;
using game::ScreenSwitch;

std::vector<std::string> journal;

// A screen that logs its lifecycle. It builds in load and reports within
// the call, or reportMillis later; one that is always ready never loads.
class StandIn : public BasicView {
 public:
  StandIn(std::string name, bool alwaysReady = false, double reportMillis = -1) : reportMillis_(reportMillis) {
    setName(std::move(name));
    // A screen that is ready from the start is shown without a call to load.
    loaded = alwaysReady;
  }
  void load() override {
    BasicView::load();
    log("load");
    // The default of -1 reports before load returns; 0 or more leaves the report to a timer.
    if (reportMillis_ < 0) {
      completeLoad();
    } else {
      // The timer keeps a bare pointer, so the screen must live until it has fired. The fixture's
      // own shared pointers see to that here.
      core::setTimeout([this] { completeLoad(); }, reportMillis_);
    }
  }
  void unload() override {
    BasicView::unload();
    // Makes the next request for this screen load it again, which the overlap test relies on from
    // one case to the next.
    loaded = false;
    log("unload");
  }
  void onPreActivate() override {
    BasicView::onPreActivate();
    log("preActivate");
  }
  void onActivate() override {
    BasicView::onActivate();
    log("Activate");
  }
  void onPreDeactivate() override {
    BasicView::onPreDeactivate();
    log("PreDeactivate");
  }
  void onDeactivate() override {
    BasicView::onDeactivate();
    log("Deactivate");
  }

 private:
  void log(const std::string& what) { journal.push_back(name() + " " + what); }
  double reportMillis_;
};

// The switch on a root of the GPU stage, the loading overlay on the classic stage.
class ScreenSwitchTest : public HeadlessGame {
 protected:
  void SetUp() override {
    host.statics().set({.stage = core::Point{512, 384},
                        .fitInRatio = 0.25,
                        .realStage = classicStage.get(),
                        .gpuEngine = &engine});
    engine.stage().addChild(root);
    journal.clear();
    // The menu is brought up by hand in the order a switch would use, because there is no earlier
    // screen to switch from.
    menu->load();
    menu->onPreActivate();
    menu->onActivate();
    root->addChild(menu);
    screens.currentView = menu;
    // The callback counts departures from the pair; moves between the two leave the count alone.
    screens.setMenuPair(menu, selection, [this] { ++musicStops; });
    // Drops the menu's own start-up entries, so a test's journal begins with its first request.
    journal.clear();
  }
  void TearDown() override {
    // The overlay is reached through static calls and not owned by the fixture, so a test that
    // ends in the middle of a load has to have it taken down here.
    game::LoadingBoxPopup::hide();
  }

  // The overlay is recognised by its type: a MovieClip directly on the classic stage.
  bool overlayUp() const {
    for (int i = 0; i < classicStage->numChildren(); ++i)
      if (dynamic_cast<vec::MovieClip*>(classicStage->getChildAt(i))) return true;
    return false;
  }
  std::vector<std::string> onRoot() const {
    std::vector<std::string> names;
    for (int i = 0; i < root->numChildren(); ++i) names.push_back(root->childAt(i)->name());
    return names;
  }
  // Runs out every timer and tween of a switch.
  void settle() { frames(120); }

 public:
  // Public, because each test is a subclass and C++ lets it form a pointer such as
  // &ScreenSwitchTest::story only if the member is public.
  std::shared_ptr<gpu::Sprite> root = std::make_shared<gpu::Sprite>();
  ScreenSwitch screens{*root};
  std::shared_ptr<StandIn> menu = std::make_shared<StandIn>("menu");
  std::shared_ptr<StandIn> selection = std::make_shared<StandIn>("selection", true);
  std::shared_ptr<StandIn> story = std::make_shared<StandIn>("story", true);
  // Reports 300 ms after its load, long enough for tests to act while it is still loading.
  std::shared_ptr<StandIn> map = std::make_shared<StandIn>("map", false, 300);
  std::shared_ptr<StandIn> boss = std::make_shared<StandIn>("boss");
  int musicStops = 0;
};

TEST_F(ScreenSwitchTest, AnUnbuiltScreenLoadsBehindTheOverlayThenCrossFadesAndTheOldOneIsFreed) {
  screens.showView(map);
  EXPECT_TRUE(overlayUp());
  EXPECT_FALSE(engine.touchable());
  EXPECT_EQ(journal, (std::vector<std::string>{"menu PreDeactivate"}));
  // The old screen hears of the change at once, while the load is put off.
  frames(5);  // 83 ms: the load waits 100 ms
  EXPECT_EQ(journal.size(), 1u);
  frames(2);
  EXPECT_EQ(journal.back(), "map load");
  frames(17);  // the map reports 300 ms after its load
  EXPECT_FALSE(overlayUp());
  EXPECT_TRUE(engine.touchable());
  // Both screens are on the root once the load has reported, the new one on top and still clear.
  // The old one stays current until the fade is over.
  EXPECT_EQ(onRoot(), (std::vector<std::string>{"menu", "map"}));
  EXPECT_EQ(map->alpha(), 0);
  EXPECT_EQ(screens.currentView, menu);
  EXPECT_EQ(screens.newView, map);
  frames(18);  // half way: both faded half
  EXPECT_GT(menu->alpha(), 0);
  EXPECT_LT(menu->alpha(), 1);
  settle();
  // The old screen is deactivated and freed before the new one is activated, so the two are not
  // active together.
  EXPECT_EQ(journal, (std::vector<std::string>{"menu PreDeactivate", "map load", "map preActivate", "menu Deactivate",
                                               "menu unload", "map Activate"}));
  EXPECT_EQ(onRoot(), (std::vector<std::string>{"map"}));
  EXPECT_EQ(screens.currentView, map);
  EXPECT_FALSE(screens.switching());
  EXPECT_EQ(musicStops, 1);
}

// Goes there and back, so each of the two is once the old screen and once the new one. Neither
// direction may write a load or an unload.
TEST_F(ScreenSwitchTest, WithinTheMenuPairNothingLoadsUnloadsOrStopsTheMusic) {
  screens.showView(selection);
  EXPECT_FALSE(overlayUp());
  settle();
  screens.showView(menu);
  settle();
  EXPECT_EQ(journal, (std::vector<std::string>{"menu PreDeactivate", "selection preActivate", "menu Deactivate",
                                               "selection Activate", "selection PreDeactivate", "menu preActivate",
                                               "selection Deactivate", "menu Activate"}));
  EXPECT_EQ(musicStops, 0);
  EXPECT_EQ(screens.currentView, menu);
}

// The menu is no longer on the root here, yet leaving the pair still frees it. The selection,
// which is the screen being left, is only deactivated.
TEST_F(ScreenSwitchTest, LeavingThePairFromTheSelectionUnloadsTheMenuButNeverTheSelection) {
  screens.showView(selection);
  settle();
  journal.clear();
  screens.showView(story);
  settle();
  EXPECT_EQ(journal, (std::vector<std::string>{"selection PreDeactivate", "story preActivate",
                                               "selection Deactivate", "menu unload", "story Activate"}));
  EXPECT_EQ(musicStops, 1);
}

TEST_F(ScreenSwitchTest, TheCurrentScreenAskedForAgainChangesNothing) {
  screens.showView(menu);
  settle();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(onRoot(), (std::vector<std::string>{"menu"}));
}

// The report arrives inside the call to load, so the switch must already be listening when it
// makes that call.
TEST_F(ScreenSwitchTest, AScreenReportingWithinItsLoadIsShownNormally) {
  screens.showView(boss);
  settle();
  EXPECT_EQ(screens.currentView, boss);
  EXPECT_EQ(onRoot(), (std::vector<std::string>{"boss"}));
}

// Whatever is asked while a switch loads or fades, and whenever, the switch
// under way ends alone with one current screen on the root.
TEST_F(ScreenSwitchTest, OverlappingRequestsAreDroppedAndOneScreenEndsCurrent) {
  struct Case {
    const char* what;
    int framesBefore;  // after the first request
    std::shared_ptr<StandIn> ScreenSwitchTest::*second;
  };
  // At about 16.7 ms a frame, 2 frames fall within the 100 ms wait and 10 within the load. The map
  // has reported after about 400 ms, so 30 and 40 frames, 500 and 667 ms, fall within the fade.
  const Case cases[] = {
      {"a built screen while loading", 2, &ScreenSwitchTest::story},
      {"an unbuilt screen while loading", 2, &ScreenSwitchTest::boss},
      {"the old screen while loading", 10, &ScreenSwitchTest::menu},
      {"the pending screen before its report", 10, &ScreenSwitchTest::map},
      {"a built screen while fading", 30, &ScreenSwitchTest::selection},
      {"an unbuilt screen while fading", 30, &ScreenSwitchTest::boss},
      {"the old screen while fading", 40, &ScreenSwitchTest::menu},
      {"the pending screen while fading", 40, &ScreenSwitchTest::map},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screens.showView(map);
    frames(c.framesBefore);
    screens.showView(this->*c.second);
    settle();
    EXPECT_EQ(screens.currentView, map);
    EXPECT_EQ(onRoot(), (std::vector<std::string>{"map"}));
    EXPECT_EQ(map->lastAction, "Activate");
    EXPECT_EQ(menu->lastAction, "unload");
    EXPECT_FALSE(overlayUp());
    // Back to the menu for the next case.
    screens.showView(menu);
    // The way back unloads the map and loads the menu afresh, so every case starts from the same
    // state and meets the same timings.
    settle();
    ASSERT_EQ(screens.currentView, menu);
    journal.clear();
  }
}

TEST_F(ScreenSwitchTest, ALoadThatFailsOrNeverReportsEndsTheRunWithItsName) {
  class Broken : public BasicView {
   public:
    Broken() { setName("broken"); }
    // Thrown from the delayed load, so the fault comes out of frames and not out of showView.
    void load() override { throw std::runtime_error("no picture"); }
  };
  screens.showView(std::make_shared<Broken>());
  try {
    frames(7);
    FAIL() << "the failed load was survived";
  } catch (const core::FatalFault& e) {
    EXPECT_STREQ(e.what(), "loading broken failed: no picture");
  }

  // Keeps the inherited load, which does not report completion, so only the time limit can end the
  // wait.
  class Silent : public BasicView {
   public:
    Silent() { setName("silent"); }
  };
  // The first switch is still busy with the broken screen and would drop a new request, so a
  // second one is used on the same root.
  ScreenSwitch other{*root};
  other.currentView = story;
  story->onActivate();
  other.showView(std::make_shared<Silent>());
  // The cast drops a fraction of a frame; the two frames added carry the clock past the limit.
  EXPECT_THROW(frames(int(ScreenSwitch::LOAD_LIMIT_MILLIS / kFrameMs) + 2), core::FatalFault);
}

}  // namespace
