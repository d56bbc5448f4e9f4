/*
 * These tests cover what a Stage does beyond painting: passing on pointer input, telling objects
 * when they join or leave it, and knowing when and where a render has work to do. Pointer input
 * goes through feed to the topmost object under the point and bubbles up through its parents to
 * the stage, with listeners writing to a shared log whose order is compared. The render tests read
 * both the result of render and the pixels kept in painted. The last tests cover dispose and parts
 * that outlive the container or stage that held them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vector/MouseEvent.h"
#include "vector/Shape.h"
#include "vector/Stage.h"

#include "PaintedSurface.h"

namespace {

using Kind = plat::PointerEvent::Kind;

// The sprite has no drawing of its own: the plate, its child 0, is what shows and what the pointer
// hits. Later tests reach the plate through getChildAt(0).
std::shared_ptr<vec::Sprite> button(double x, double y, double w, double h) {
  auto b = std::make_shared<vec::Sprite>();
  auto plate = std::make_shared<vec::Shape>();
  plate->graphics().beginFill(0x5DA130);
  plate->graphics().drawRect(0, 0, w, h);
  plate->graphics().endFill();
  b->addChild(plate);
  b->setX(x);
  b->setY(y);
  return b;
}

// The test framework builds a new fixture for each test, so the stage, surface and log start out
// empty every time.
class StageTest : public ::testing::Test {
 protected:
  // The result tells whether an object on the stage took the event. It is false over empty stage,
  // although the stage's own listeners still hear it.
  bool feed(Kind kind, double x, double y) { return stage->feedPointer({kind, 0, {x, y}}); }
  void record(vec::DisplayObject& o, const std::string& type, const std::string& who) {
    // The fixture is passed as the key of the listener. A test can add another listener under a
    // different key, such as &log, and remove it later without losing this one. The strings are
    // captured by value because the listener is called after record has returned.
    o.addEventListener(type, this, [this, who, type](core::Event&) { log.push_back(who + ":" + type); });
  }

  std::shared_ptr<vec::Stage> stage = std::make_shared<vec::Stage>(400, 300);
  // It must be declared after stage, whose size it reads when it is built.
  PaintedSurface painted{*stage};
  std::vector<std::string> log;
};

TEST_F(StageTest, ClickNeedsPressAndReleaseOnTheSameObject) {
  auto yes = button(10, 10, 100, 50);
  auto no = button(200, 10, 100, 50);
  stage->addChild(yes);
  stage->addChild(no);
  for (auto* o : {yes.get(), no.get()}) record(*o, "click", o == yes.get() ? "yes" : "no");
  record(*stage, "mouseUp", "stage");

  EXPECT_TRUE(feed(Kind::Down, 50, 30));
  EXPECT_TRUE(feed(Kind::Up, 60, 40));
  // The release is announced as mouseUp before the click that follows from it.
  EXPECT_EQ(log, (std::vector<std::string>{"stage:mouseUp", "yes:click"}));
  log.clear();

  feed(Kind::Down, 50, 30);
  EXPECT_FALSE(feed(Kind::Up, 150, 200));  // released on empty stage
  feed(Kind::Down, 50, 30);
  feed(Kind::Up, 250, 30);  // released on the other button
  feed(Kind::Down, 150, 200);
  feed(Kind::Up, 50, 30);   // pressed elsewhere
  // Three presses and three releases give three mouseUp entries and no click, since no pair began
  // and ended on the same button.
  EXPECT_EQ(log, (std::vector<std::string>{"stage:mouseUp", "stage:mouseUp", "stage:mouseUp"}));
}

TEST_F(StageTest, EventsBubbleFromTheDeepestObjectAndTheTopmostTakesThem) {
  auto popup = std::make_shared<vec::Sprite>();
  auto yes = button(10, 10, 100, 50);
  popup->addChild(yes);
  stage->addChild(popup);
  record(*yes, "mouseDown", "yes");
  record(*popup, "mouseDown", "popup");
  record(*stage, "mouseDown", "stage");
  // The press at stage (50, 30) is (40, 20) in the button placed at (10, 10), so local and stage
  // coordinates differ.
  yes->addEventListener("mouseDown", &log, [](core::Event& e) {
    const auto& m = static_cast<vec::MouseEvent&>(e);
    EXPECT_DOUBLE_EQ(m.local.x, 40);
    EXPECT_DOUBLE_EQ(m.stage.x, 50);
  });
  feed(Kind::Down, 50, 30);
  EXPECT_EQ(log, (std::vector<std::string>{"yes:mouseDown", "popup:mouseDown", "stage:mouseDown"}));
  yes->removeEventListener("mouseDown", &log);

  // A backdrop added above takes the press that would reach the button.
  log.clear();
  // The backdrop is a direct child of the stage, so the event bubbles from it straight to the
  // stage. The popup lies under it but is not one of its parents, and hears nothing.
  stage->addChild(button(0, 0, 400, 300));
  EXPECT_TRUE(feed(Kind::Down, 50, 30));
  EXPECT_EQ(log, (std::vector<std::string>{"stage:mouseDown"}));

  // Hidden objects and areas outside a mask take nothing.
  log.clear();
  // Child 1 is the backdrop, as the popup was added first.
  stage->getChildAt(1)->setVisible(false);
  auto window = std::make_shared<vec::Shape>();
  window->graphics().beginFill(0);
  window->graphics().drawRect(0, 0, 30, 300);
  window->graphics().endFill();
  // The mask spans x 0 to 30. A press at 50 is over the button but outside the mask, and one at 20
  // is inside both. The first adds only the stage's entry to the log, the second adds all three.
  popup->setMask(window);
  EXPECT_FALSE(feed(Kind::Down, 50, 30));
  EXPECT_TRUE(feed(Kind::Down, 20, 30));
  EXPECT_EQ(log, (std::vector<std::string>{"stage:mouseDown", "yes:mouseDown", "popup:mouseDown", "stage:mouseDown"}));
}

TEST_F(StageTest, StageEventsReachEveryObjectBelowAParentThatComesOrGoes) {
  auto screen = std::make_shared<vec::Sprite>();
  auto box = std::make_shared<vec::Sprite>();
  auto label = button(0, 0, 10, 10);
  screen->addChild(box);
  box->addChild(label);
  for (auto& [o, who] : std::vector<std::pair<vec::DisplayObject*, std::string>>{{box.get(), "box"}, {label.get(), "label"}}) {
    record(*o, "addedToStage", who);
    record(*o, "removedFromStage", who);
  }
  auto offStage = std::make_shared<vec::Sprite>();
  offStage->addChild(screen);
  EXPECT_TRUE(log.empty()) << "a tree off the stage hears nothing";

  // The object leaves its old parent by being added to a new one. No removal is logged, because
  // the old tree was not on a stage.
  stage->addChild(screen);  // takes it from offStage
  EXPECT_EQ(offStage->numChildren(), 0);
  // The parent hears it before its child, and the same order holds for leaving below.
  EXPECT_EQ(log, (std::vector<std::string>{"box:addedToStage", "label:addedToStage"}));
  log.clear();

  label->addEventListener("removedFromStage", &log, [&](core::Event&) {
    // Events go out before the link to the stage is cut, so a listener can still use the stage to
    // clean up. Only after removeChild returns is stage() null.
    EXPECT_EQ(label->stage(), stage.get()) << "still on stage while it hears about leaving";
  });
  stage->removeChild(screen.get());
  EXPECT_EQ(log, (std::vector<std::string>{"box:removedFromStage", "label:removedFromStage"}));
  EXPECT_EQ(label->stage(), nullptr);
}

TEST_F(StageTest, RendersOnlyWhenSomethingOnItChanged) {
  auto b = button(10, 10, 20, 20);
  stage->addChild(b);
  EXPECT_TRUE(painted.render(*stage));
  EXPECT_EQ(painted.pixels.getPixel32(15, 15), 0xFF5DA130u);
  EXPECT_FALSE(painted.render(*stage));

  b->setX(100);
  EXPECT_TRUE(painted.render(*stage));
  // The move must clear the old place as well as paint the new one.
  EXPECT_EQ(painted.pixels.getPixel32(15, 15), 0u);
  EXPECT_EQ(painted.pixels.getPixel32(105, 15), 0xFF5DA130u);

  auto elsewhere = button(0, 0, 5, 5);
  elsewhere->setX(3);
  EXPECT_FALSE(painted.render(*stage)) << "objects off the stage do not count";

  b->setAlpha(0.5);
  // The button is all that shows, so its fade goes into surfaceAlpha and the pixels stay as they
  // are.
  EXPECT_FALSE(painted.render(*stage)) << "fading what alone shows is left to the compositor";
  EXPECT_EQ(stage->surfaceAlpha(), 0.5);
  static_cast<vec::Shape*>(b->getChildAt(0))->graphics().clear();
  EXPECT_TRUE(painted.render(*stage));
  EXPECT_EQ(painted.pixels.getPixel32(105, 15), 0u);
  b->setAlpha(1);
  // The plate was cleared, so no pixel depends on this alpha any more.
  EXPECT_FALSE(painted.render(*stage)) << "a change to something that shows nothing redraws nothing";

  // A fill shows as it is drawn, before any endFill.
  auto& g = static_cast<vec::Shape*>(b->getChildAt(0))->graphics();
  g.beginFill(0x3B2A14);
  g.drawRect(0, 0, 20, 20);
  EXPECT_TRUE(painted.render(*stage));
  EXPECT_EQ(painted.pixels.getPixel32(105, 15), 0xFF3B2A14u);
  // The graphics are changed through a reference taken earlier. Changes made that way, after a
  // render, must still be noticed by the next one.
  g.lineTo(40, 0);
  EXPECT_TRUE(painted.render(*stage));
}

TEST_F(StageTest, KnowsWhereItShowsAnythingAsOfItsLastRender) {
  // The first render draws the whole stage and returns true even with nothing on it, while
  // shownAreas lists only places where something shows.
  EXPECT_TRUE(painted.render(*stage));
  EXPECT_TRUE(stage->shownAreas().empty());
  auto b = button(10, 10, 20, 20);
  auto far = button(100, 10, 20.5, 20);
  stage->addChild(b);
  stage->addChild(far);
  EXPECT_TRUE(stage->shownAreas().empty()) << "not before the render";
  painted.render(*stage);
  // The second button ends at 120.5, which is rounded out to 121, hence the width of 21.
  EXPECT_EQ(stage->shownAreas(), (std::vector<core::Rect>{{10, 10, 20, 20}, {100, 10, 21, 20}}));
  far->setX(25);  // meets the other: one area
  painted.render(*stage);
  // The buttons now span x 10 to 30 and 25 to 45.5. They overlap, so they join into one area from
  // 10 to 46.
  EXPECT_EQ(stage->shownAreas(), (std::vector<core::Rect>{{10, 10, 36, 20}}));
  b->setVisible(false);
  far->setVisible(false);
  painted.render(*stage);
  EXPECT_TRUE(stage->shownAreas().empty());
}

}  // namespace

namespace {

// Disposing of the panel takes it off the stage, empties it, disposes of its child and drops its
// listeners. Setting a position or disposing again afterwards must do no harm.
TEST(Dispose, LeavesAnInertObjectAndIsSafeToRepeat) {
  auto stage = std::make_shared<vec::Stage>(100, 100);
  auto panel = std::make_shared<vec::Sprite>();
  auto child = std::make_shared<vec::Sprite>();
  panel->addChild(child);
  stage->addChild(panel);
  int heard = 0;
  child->addEventListener("removedFromStage", &heard, [&](core::Event&) { ++heard; });
  panel->addEventListener("mouseDown", &heard, [&](core::Event&) { ++heard; });

  panel->dispose();
  // The one call comes from the child, which hears that it leaves the stage before its listeners
  // go. The panel's mouseDown listener is never called.
  EXPECT_EQ(heard, 1) << "leaving the stage is still announced";
  EXPECT_EQ(stage->numChildren(), 0);
  EXPECT_EQ(panel->numChildren(), 0);
  EXPECT_TRUE(child->disposed());
  EXPECT_FALSE(panel->hasEventListener("mouseDown"));
  panel->dispose();
  panel->setX(5);
  EXPECT_TRUE(panel->getBounds(nullptr).isEmpty());
}

}  // namespace

namespace {

// A tween or a button's feedback may hold a part after the screen holding it
// is gone; the part then has no parent, and changing it is safe.
TEST(Ownership, ChildrenOutlivingTheirContainerAreLeftWithoutAParent) {
  const auto part = [] {
    auto s = std::make_shared<vec::Shape>();
    s->graphics().beginFill(0);
    s->graphics().drawRect(0, 0, 4, 4);
    s->graphics().endFill();
    return s;
  };
  // Both are declared outside the block, so what they hold stays alive when the containers made
  // inside it are destroyed.
  std::vector<std::shared_ptr<vec::DisplayObject>> kept;
  std::shared_ptr<vec::Sprite> inner;
  {
    auto holder = std::make_shared<vec::Sprite>();
    auto nested = std::make_shared<vec::Sprite>();
    holder->addChild(nested);
    nested->addChild(part());
    // childAt gives shared ownership, so the part lives on by itself. Locals go in reverse order,
    // so by the time holder is destroyed it is the last owner of nested, which goes with it.
    kept.push_back(nested->childAt(0));  // its parent and grandparent both go

    auto screen = std::make_shared<vec::Sprite>();
    inner = std::make_shared<vec::Sprite>();
    screen->addChild(inner);
    inner->addChild(part());
    kept.push_back(inner);  // keeps its own child

    auto stage = std::make_shared<vec::Stage>(10, 10);
    auto onStage = part();
    stage->addChild(onStage);
    // The stage is rendered once so that it goes away after having drawn the part, not just held
    // it.
    stage->render(nullptr);
    kept.push_back(onStage);
  }
  // The inner sprite is still alive, so the link from its child must be intact. Only links to
  // destroyed containers are cut.
  EXPECT_EQ(inner->getChildAt(0)->parent(), inner.get());
  for (const auto& o : kept) {
    EXPECT_EQ(o->parent(), nullptr);
    EXPECT_EQ(o->stage(), nullptr);
    // A change is reported upwards, so a parent pointer left behind would lead into freed memory
    // here. Removing an object that has no parent must simply do nothing.
    o->setScaleX(0.7);
    o->removeFromParent();
  }
}

}  // namespace

