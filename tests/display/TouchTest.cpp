/*
 * Follows touches from hit testing up to gestures and buttons, in three fixtures that each add a
 * layer. HitTest asks a bare stage which object lies at a point, Touches feeds a processor on such
 * a stage, and EngineTouch runs a whole engine with a window and a loop. A touch picks its target
 * when it begins, and its later phases go to that target and up through its ancestors. Gestures
 * and buttons build on the same stream of began, moved and ended, so most tests here are short
 * sequences of those phases followed by a count of what was reported. Time comes from a virtual
 * clock and moves only when a test advances it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "GpuFixture.h"
#include "core/Clock.h"
#include "core/Loop.h"
#include "display/Button.h"
#include "display/Engine.h"
#include "display/Quad.h"
#include "display/RotateGesture.h"
#include "display/Shape.h"
#include "display/Stage.h"
#include "display/SwipeGesture.h"
#include "display/TouchProcessor.h"

namespace {

using gpu::Quad;
using gpu::Shape;
using gpu::Sprite;
using gpu::Stage;
using gpu::TouchEvent;
using gpu::TouchPhase;

// The name is what hit() and the touch log report, so each quad can be told apart in a failure
// message.
std::shared_ptr<Quad> quadAt(double x, double y, double w, double h, const char* name) {
  auto q = std::make_shared<Quad>(w, h);
  q->setX(x);
  q->setY(y);
  q->setName(name);
  return q;
}

struct HitTest : testing::Test {
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100);
  // The stage itself is a valid result where no child is hit, and "none" stands for a null result
  // outside the stage.
  std::string hit(double x, double y) {
    gpu::DisplayObject* o = stage->hitTest({x, y});
    return o ? (o == stage.get() ? "stage" : o->name()) : "none";
  }
};

TEST_F(HitTest, WalksTopDownSkippingHiddenAndUntouchableSubtreesButNotClearOnes) {
  auto bottom = quadAt(0, 0, 100, 100, "bottom");
  auto group = std::make_shared<Sprite>();
  auto top = quadAt(0, 0, 50, 50, "top");
  group->addChild(top);
  stage->addChild(bottom);
  stage->addChild(group);
  // The group was added last and so lies above "bottom", which also covers this point.
  EXPECT_EQ(hit(10, 10), "top");
  EXPECT_EQ(hit(70, 10), "bottom");
  EXPECT_EQ(hit(150, 10), "stage");
  EXPECT_EQ(hit(250, 10), "none");

  top->setAlpha(0);  // alpha does not matter
  EXPECT_EQ(hit(10, 10), "top");
  // An untouchable group takes its children out too and lets the touch through to what lies
  // beneath.
  group->setTouchable(false);
  EXPECT_EQ(hit(10, 10), "bottom");
  group->setTouchable(true);
  group->setVisible(false);
  EXPECT_EQ(hit(10, 10), "bottom");
  group->setVisible(true);
  // A scale of zero has no inverse, so a stage point cannot be taken into the group's space.
  group->setScaleX(0);  // flattened: nothing to hit
  EXPECT_EQ(hit(10, 10), "bottom");
}

TEST_F(HitTest, ShapesTakeTouchesOverTheirAreaInTheirOwnSpace) {
  // The outline is 2 thick and reaches past the left edge at x = 100, which is why 99.5 still
  // hits.
  auto veil = Shape::rectangle(40, 40, {0xFFFFFF, 0.26}, Shape::Outline{2, {0x1B1464, 0.26}});
  veil->setName("veil");
  veil->setX(100);
  auto dot = Shape::circle(10, {0xFF0000, 1});
  dot->setName("dot");
  dot->setX(20);
  dot->setY(20);
  dot->setScaleX(2);  // an ellipse 40 wide
  stage->addChild(veil);
  stage->addChild(dot);
  EXPECT_EQ(hit(120, 20), "veil");
  EXPECT_EQ(hit(99.5, 20), "veil");  // on the outline
  EXPECT_EQ(hit(38, 20), "dot");
  // In the circle's own space this is (9, 9) from the centre: 81 + 81 = 162 is more than the
  // squared radius of 100. The point (38, 20) above is (9, 0) there, so it hits.
  EXPECT_EQ(hit(20 + 18, 20 + 9), "stage");  // inside the box, outside the ellipse
}

struct Touches : testing::Test {
  // Must be declared before the processor, which is built from *stage and refers to it.
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100);
  gpu::TouchProcessor touches{*stage};
  std::vector<std::string> log;

  // Each log entry says who heard the event, its phase and the name of its target. Comparing the
  // first with the last shows bubbling: the listener changes while the target stays the same.
  void listen(const std::shared_ptr<gpu::DisplayObject>& o, const std::string& who) {
    o->addTouchListener(this, [this, who](const TouchEvent& e) {
      const gpu::Touch& t = e.touches.front();
      const char* phase = t.phase == TouchPhase::Began ? "began" : t.phase == TouchPhase::Moved ? "moved" : "ended";
      log.push_back(who + " " + phase + " " + static_cast<gpu::DisplayObject*>(e.target)->name());
    });
  }
};

TEST_F(Touches, TargetIsFixedAtBeganAndEventsBubbleUpItsAncestors) {
  auto field = std::make_shared<Sprite>();
  field->setName("field");
  auto piece = quadAt(0, 0, 20, 20, "piece");
  auto other = quadAt(100, 0, 20, 20, "other");
  field->addChild(piece);
  stage->addChild(field);
  stage->addChild(other);
  stage->setName("stage");
  listen(piece, "piece");
  listen(field, "field");
  listen(stage, "stage");
  listen(other, "other");

  touches.process(0, TouchPhase::Began, {5, 5});
  touches.process(0, TouchPhase::Moved, {110, 5});  // over "other" now
  touches.process(0, TouchPhase::Ended, {110, 5});
  // Each phase runs from the piece to the field to the stage. "other" is missing although the
  // finger ends over it, because the target was settled at the press.
  const std::vector<std::string> expected{
      "piece began piece", "field began piece", "stage began piece", "piece moved piece", "field moved piece",
      "stage moved piece", "piece ended piece", "field ended piece", "stage ended piece"};
  EXPECT_EQ(log, expected);

  log.clear();
  // A move for an id with no touch in progress has no target, so no listener hears it.
  touches.process(0, TouchPhase::Moved, {5, 5});  // mouse motion without a press
  EXPECT_TRUE(log.empty());
}

TEST_F(Touches, StoppingPropagationKeepsAncestorsOutAndLocationsAreInAnySpace) {
  auto field = std::make_shared<Sprite>();
  field->setX(50);
  field->setScale(2);
  auto piece = quadAt(0, 0, 20, 20, "piece");
  field->addChild(piece);
  stage->addChild(field);
  int fieldEvents = 0;
  gpu::Point local;
  piece->addTouchListener(this, [&](const TouchEvent& e) {
    local = e.touches.front().location(*field);
    // Listeners receive a const event, but stopping the propagation changes it, hence the cast.
    const_cast<TouchEvent&>(e).stopPropagation();
  });
  field->addTouchListener(this, [&](const TouchEvent&) { ++fieldEvents; });
  // The field starts at x = 50 with scale 2, so (60, 30) becomes ((60 - 50) / 2, 30 / 2) = (5, 15)
  // in its space.
  touches.process(3, TouchPhase::Began, {60, 30});
  EXPECT_EQ(fieldEvents, 0);
  EXPECT_NEAR(local.x, 5, 1e-9);
  EXPECT_NEAR(local.y, 15, 1e-9);
}

// Touch through the engine: the global switch, gestures and buttons need a
// window, a loop and textures.
struct EngineTouch : testing::Test {
  // The engine below is built from the loop and the window, so the order of these members matters.
  core::Loop loop{std::make_shared<core::VirtualClock>()};
  plat::Window window{plat::Window::Options{"touch", 400, 200, false}};
  // The viewport of 400 by 200 pixels shows a stage of 200 by 100 units, which makes one unit two
  // pixels.
  gpu::Engine engine{window, loop, {0, 0, 400, 200}, 200, 100};

  // Takes stage units and skips the pixel mapping; only the viewport test feeds device pixels.
  void touch(int id, TouchPhase phase, double x, double y) { engine.feedTouch(id, phase, {x, y}); }
  void advance(double ms) { loop.advanceFrames(1, ms); }
};

TEST_F(EngineTouch, DevicePixelsMapToStageUnitsThroughTheViewport) {
  auto q = quadAt(10, 10, 10, 10, "q");
  engine.stage().addChild(q);
  int began = 0;
  q->addTouchListener(this, [&](const TouchEvent&) { ++began; });
  // Unmapped, (30, 30) would miss the quad, which spans 10 to 20 on both axes.
  engine.feedPointer({plat::PointerEvent::Kind::Down, 0, {30, 30}});  // (15, 15) in stage units
  EXPECT_EQ(began, 1);
  EXPECT_EQ(engine.deviceToStage({399, 199}), (gpu::Point{199.5, 99.5}));
}

TEST_F(EngineTouch, TheGlobalSwitchStopsTouchesAndGesturesAndDropsTouchesInProgress) {
  auto q = quadAt(0, 0, 100, 100, "q");
  engine.stage().addChild(q);
  auto rotate = std::make_shared<gpu::RotateGesture>(q);
  engine.gestures().add(rotate);
  int events = 0, began = 0, ended = 0;
  q->addTouchListener(this, [&](const TouchEvent&) { ++events; });
  rotate->onBegan.add([&] { ++began; });
  rotate->onEnded.add([&] { ++ended; });

  touch(1, TouchPhase::Began, 10, 10);
  touch(2, TouchPhase::Began, 50, 10);
  EXPECT_EQ(began, 1);
  // Switching off acts at once: the turn ends inside this call, not at the next touch.
  engine.setTouchable(false);
  EXPECT_EQ(ended, 1);  // the turn in progress ends
  touch(1, TouchPhase::Moved, 20, 20);
  touch(3, TouchPhase::Began, 10, 10);
  // Still the two presses from before the switch; the move and the new press were both ignored.
  EXPECT_EQ(events, 2);
  engine.setTouchable(true);
  touch(1, TouchPhase::Ended, 20, 20);  // began before the switch: forgotten
  EXPECT_EQ(events, 2);
  // A fresh press after switching on works as usual, so only the old touches were dropped.
  touch(4, TouchPhase::Began, 10, 10);
  EXPECT_EQ(events, 3);
}

TEST_F(EngineTouch, ATouchThatSwitchesTouchOffWhenItBeginsLeavesNoFingerBehindInTheGestures) {
  auto field = quadAt(0, 0, 200, 100, "field");
  engine.stage().addChild(field);
  auto rotate = std::make_shared<gpu::RotateGesture>(field);
  engine.gestures().add(rotate);
  int began = 0;
  rotate->onBegan.add([&] { ++began; });
  field->addTouchListener(this, [&](const TouchEvent& e) {
    // The switch happens in the middle of delivering the press. The test on the id keeps the
    // second press from switching touch off again.
    if (e.touches.front().id == 1) engine.setTouchable(false);  // as a popup opening would
  });

  touch(1, TouchPhase::Began, 10, 10);
  touch(1, TouchPhase::Ended, 10, 10);  // lifted while touch is off
  engine.setTouchable(true);
  touch(2, TouchPhase::Began, 50, 50);  // one finger alone is no turn
  // Had the gesture kept finger 1, finger 2 would have completed a pair and begun a turn.
  EXPECT_EQ(began, 0);
}

TEST_F(EngineTouch, RotationReportsTheAngleSinceTheLastReportClockwisePositive) {
  auto field = std::make_shared<Sprite>();
  auto piece = quadAt(0, 0, 100, 100, "piece");
  // The gesture watches the field, yet the fingers land on its child, so touches on descendants
  // count as well.
  field->addChild(piece);
  engine.stage().addChild(field);
  engine.stage().addChild(quadAt(150, 0, 50, 50, "elsewhere"));
  auto rotate = std::make_shared<gpu::RotateGesture>(field);
  engine.gestures().add(rotate);
  std::vector<double> changes;
  int began = 0, ended = 0;
  rotate->onBegan.add([&] { ++began; });
  rotate->onChanged.add([&](double d) { changes.push_back(d); });
  rotate->onEnded.add([&] { ++ended; });

  touch(1, TouchPhase::Began, 50, 50);
  touch(9, TouchPhase::Began, 160, 10);  // not on the target: not part of the turn
  EXPECT_EQ(began, 0);
  // The angle is that of the vector from the first finger to the second, here (10, 0) and so 0.
  touch(2, TouchPhase::Began, 60, 50);  // second finger to the right of the first
  EXPECT_EQ(began, 1);
  touch(2, TouchPhase::Moved, 50, 60);   // now straight below: a quarter turn clockwise on screen
  touch(2, TouchPhase::Moved, 50, 60);   // no turn, no report
  // The vector goes from (0, 10) to (50 - 40, 60 - 50) = (10, 10). Its angle falls from pi / 2 to
  // pi / 4, and the report is the difference, -pi / 4.
  touch(1, TouchPhase::Moved, 40, 50);   // the first finger moves left: the vector turns back anticlockwise
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_NEAR(changes[0], std::numbers::pi / 2, 1e-12);
  EXPECT_NEAR(changes[1], std::atan2(10, 10) - std::numbers::pi / 2, 1e-12);
  touch(2, TouchPhase::Ended, 50, 60);
  EXPECT_EQ(ended, 1);

  rotate->dispose();
  // Finger 1 is still down, so this would form a pair again if the disposed gesture were
  // listening.
  touch(2, TouchPhase::Began, 60, 50);
  EXPECT_EQ(began, 1);
}

TEST_F(EngineTouch, SwipeReportsTheHorizontalOffsetOfQuickMostlySidewaysStrokes) {
  auto page = quadAt(0, 0, 200, 100, "page");
  engine.stage().addChild(page);
  auto swipe = std::make_shared<gpu::SwipeGesture>(page);
  engine.gestures().add(swipe);
  std::vector<double> offsets;
  swipe->onSwipe.add([&](double dx) { offsets.push_back(dx); });

  touch(0, TouchPhase::Began, 100, 50);
  advance(100);
  // 30 units across are not enough for a report; the next move makes it 45.
  touch(0, TouchPhase::Moved, 70, 55);
  touch(0, TouchPhase::Moved, 55, 55);  // -45 across, 5 down: a swipe to the left
  touch(0, TouchPhase::Moved, 20, 55);  // one report per stroke
  touch(0, TouchPhase::Ended, 20, 55);

  touch(0, TouchPhase::Began, 100, 50);
  touch(0, TouchPhase::Moved, 150, 80);  // too steep
  touch(0, TouchPhase::Ended, 150, 80);

  touch(0, TouchPhase::Began, 100, 50);
  // The distance alone would do, but the stroke has taken 600 ms by the time it moves.
  advance(600);
  touch(0, TouchPhase::Moved, 160, 50);  // too slow
  touch(0, TouchPhase::Ended, 160, 50);

  touch(0, TouchPhase::Began, 10, 50);
  touch(0, TouchPhase::Moved, 60, 50);
  // Two reports from four strokes: the steep and the slow one add nothing, and the last one counts
  // although its finger is never lifted.
  EXPECT_EQ(offsets, (std::vector<double>{-45, 50}));
}

TEST_F(EngineTouch, ButtonTriggersOnReleaseOverItAfterAPressOnIt) {
  gpu::Renderer& r = engine.renderer();
  // The button takes its size from the 40 by 20 texture. Placed at (100, 40), it spans x 100 to
  // 140 and y 40 to 60.
  auto button = std::make_shared<gpu::Button>(
      gpu::Texture::fromBitmap(r, std::make_shared<media::Bitmap>(40, 20, true, 0xFF336699)), "12");
  button->setX(100);
  button->setY(40);
  engine.stage().addChild(button);
  int triggered = 0;
  button->triggered.add([&] { ++triggered; });
  EXPECT_EQ(button->text(), "12");
  EXPECT_EQ(button->width(), 40);

  touch(0, TouchPhase::Began, 110, 50);
  // This is 5 units past the right and bottom edges.
  touch(0, TouchPhase::Ended, 145, 65);  // a little outside: still counts
  EXPECT_EQ(triggered, 1);
  touch(0, TouchPhase::Began, 110, 50);
  touch(0, TouchPhase::Ended, 10, 10);  // released far away
  touch(0, TouchPhase::Began, 10, 10);
  touch(0, TouchPhase::Ended, 110, 50);  // pressed elsewhere
  EXPECT_EQ(triggered, 1);
  button->setEnabled(false);
  touch(0, TouchPhase::Began, 110, 50);
  touch(0, TouchPhase::Ended, 110, 50);
  EXPECT_EQ(triggered, 1);
  button->setEnabled(true);
  touch(0, TouchPhase::Began, 110, 50);
  touch(0, TouchPhase::Ended, 110, 50);
  EXPECT_EQ(triggered, 2);
}

TEST_F(EngineTouch, AButtonWhosePressWasDroppedTakesTheNextPress) {
  auto button = std::make_shared<gpu::Button>(
      gpu::Texture::fromBitmap(engine.renderer(), std::make_shared<media::Bitmap>(40, 20, true, 0xFF336699)));
  engine.stage().addChild(button);
  int triggered = 0;
  button->triggered.add([&] { ++triggered; });

  touch(5, TouchPhase::Began, 10, 10);
  engine.setTouchable(false);  // the press in progress is dropped, its end never comes
  engine.setTouchable(true);
  // A different finger id is used on purpose. A button still waiting for finger 5 would ignore
  // this press and trigger nothing.
  touch(6, TouchPhase::Began, 10, 10);
  touch(6, TouchPhase::Ended, 10, 10);
  EXPECT_EQ(triggered, 1);
}

}  // namespace
