/*
 * Steps a screen through its life cycle without any stage or renderer. Each step leaves its name
 * in lastAction, and a subclass that finishes inside load reports itself through onLoadComplete
 * once loaded is true.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/views/BasicView.h"

namespace {

using game::BasicView;

TEST(BasicViewTest, EachStepRecordsItsNameWithItsOwnCasing) {
  BasicView view;
  EXPECT_FALSE(view.lastAction) << "a new screen has run nothing";
  EXPECT_FALSE(view.loaded);
  // The comparison is case-sensitive and the names are not uniform: load, unload and preActivate
  // start in lower case, the other three with a capital.
  const std::vector<std::pair<std::function<void()>, std::string>> steps = {
      {[&] { view.load(); }, "load"},
      {[&] { view.unload(); }, "unload"},
      {[&] { view.onPreActivate(); }, "preActivate"},
      {[&] { view.onActivate(); }, "Activate"},
      {[&] { view.onPreDeactivate(); }, "PreDeactivate"},
      {[&] { view.onDeactivate(); }, "Deactivate"},
  };
  for (const auto& [step, text] : steps) {
    step();
    EXPECT_EQ(view.lastAction, text);
  }
}

// A screen that builds in its load and reports at once, with the base call first.
class InstantView : public BasicView {
 public:
  void load() override {
    BasicView::load();
    completeLoad();
  }
  void unload() override {
    BasicView::unload();
    loaded = false;
  }
};

TEST(BasicViewTest, ALoadThatCompletesAtOnceReportsItselfLoaded) {
  // The report hands out a shared_ptr to the view itself, so the view is owned by one from the
  // start, unlike the stack object in the test above.
  const auto view = std::make_shared<InstantView>();
  std::vector<std::shared_ptr<BasicView>> reported;
  view->onLoadComplete.add([&](const std::shared_ptr<BasicView>& v) {
    EXPECT_TRUE(v->loaded) << "loaded is set before the report";
    reported.push_back(v);
  });
  view->load();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], view);
  // Completing a load is not a step of its own, so the last recorded name is still that of load.
  EXPECT_EQ(view->lastAction, "load") << "loaded but never shown";
  view->unload();
  EXPECT_FALSE(view->loaded);
}

}  // namespace
