// Turning GPU objects about an inner point, checked against the tree's own
// transform so that the sign of the angle and the unit (radians) matter.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "display/Shape.h"
#include "display/Sprite.h"
#include "game/drawing/GpuRotateTools.h"

namespace {

using core::Point;
using game::GpuRotateTools;

// Maps a point through the object's own matrix. The expectations therefore rest on what the tree
// would draw and not on the formulas under test.
Point inParent(const gpu::DisplayObject& obj, Point local) { return obj.transformationMatrix().transform(local); }

// The rule checked is that the pivot, seen from the parent, lies at (x0 + px, y0 + py) for each
// angle, because that is where it lies when the object is unturned.
TEST(GpuRotateTools, PivotLandsAtTheOriginPlusPivotWhateverTheAngle) {
  // x0 and y0 are where the object's origin would be at angle 0; px and py are the pivot in the
  // object's own coordinates. The cases cover negative angles, more than one full turn and a pivot
  // on the origin.
  struct Case {
    double deg, x0, y0, px, py;
  } cases[] = {
      {0, 5, 7, 10, 20},   {90, 5, 7, 10, 0},     {45, -3, 2, 30, 40},  {180, 0, 0, 12, -8},
      {-135, 100, 50, 7, 9}, {450, 1, 1, 4, 4},   {1000, 20, -20, 303, 305}, {33, 8, 9, 0, 0},
  };
  for (const Case& c : cases) {
    gpu::Sprite obj;
    GpuRotateTools::advancedRotation(obj, c.deg, c.x0, c.y0, c.px, c.py);
    const Point pivot = inParent(obj, {c.px, c.py});
    EXPECT_NEAR(pivot.x, c.x0 + c.px, 1e-9) << c.deg;
    EXPECT_NEAR(pivot.y, c.y0 + c.py, 1e-9) << c.deg;
    // The angle is not wrapped: 450 degrees must be stored as 2.5 pi, although it looks the same
    // as half pi.
    EXPECT_DOUBLE_EQ(obj.rotation(), c.deg * std::numbers::pi / 180) << "radians, unbounded";
    EXPECT_EQ(obj.numChildren(), 0) << "no dot without the debug flag";
  }
}

TEST(GpuRotateTools, KnownPoses) {
  gpu::Sprite obj;
  GpuRotateTools::advancedRotation(obj, 0, 5, 7, 10, 20);
  // Exact comparison works here because at angle 0 the sine is 0 and the cosine 1, so no rounding
  // enters.
  EXPECT_EQ(obj.x(), 5);
  EXPECT_EQ(obj.y(), 7);
  EXPECT_EQ(obj.rotation(), 0);

  GpuRotateTools::advancedRotation(obj, 90, 5, 7, 10, 0);
  // The pivot must stay at (15, 7). A quarter turn carries the offset (10, 0) to (0, 10), so the
  // origin ends at (15 - 0, 7 - 10), which is (15, -3).
  EXPECT_NEAR(obj.x(), 15, 1e-9);
  EXPECT_NEAR(obj.y(), -3, 1e-9);
  // Clockwise on a y-down screen: the local x axis now points down.
  const Point tip = inParent(obj, {1, 0});
  EXPECT_NEAR(tip.x - obj.x(), 0, 1e-9);
  EXPECT_NEAR(tip.y - obj.y(), 1, 1e-9);

  GpuRotateTools::advancedRotation(obj, 60, 5, 7, 0, 0);
  EXPECT_EQ(obj.x(), 5) << "a pivot on the origin only turns";
  EXPECT_EQ(obj.y(), 7);
}

TEST(GpuRotateTools, TurningAboutAPivotThatStaysPut) {
  gpu::Sprite obj;
  GpuRotateTools::advancedRotation(obj, 30, 40, 50, 12, 18);
  const double x = obj.x(), y = obj.y();
  // This variant takes no origin and works from the object's present pose, so repeating the angle
  // it already has must not move it.
  GpuRotateTools::advancedRotation2(obj, 30, 12, 18);
  EXPECT_NEAR(obj.x(), x, 1e-9) << "the current angle leaves it where it is";
  EXPECT_NEAR(obj.y(), y, 1e-9);

  // Taken once before the loop, so an error that builds up over successive turns would show in the
  // later rounds.
  const Point before = inParent(obj, {12, 18});
  for (double deg : {-90.0, 0.0, 77.0, 300.0}) {
    GpuRotateTools::advancedRotation2(obj, deg, 12, 18);
    const Point after = inParent(obj, {12, 18});
    EXPECT_NEAR(after.x, before.x, 1e-9) << deg;
    EXPECT_NEAR(after.y, before.y, 1e-9) << deg;
    EXPECT_DOUBLE_EQ(obj.rotation(), deg * std::numbers::pi / 180);
  }
}

// The real coordinates are the x and y the object would have at angle 0 with its pivot in the same
// place. The getter removes the shift caused by turning and the setter puts it back.
TEST(GpuRotateTools, RealCoordinatesAreTheUnturnedOriginAndBack) {
  gpu::Sprite obj;
  GpuRotateTools::advancedRotation(obj, 123, 40, -60, 25, 35);
  const Point origin = GpuRotateTools::getRealCoordinates(obj, 25, 35);
  EXPECT_NEAR(origin.x, 40, 1e-9);
  EXPECT_NEAR(origin.y, -60, 1e-9);

  // Only the position is cleared. The rotation of 123 degrees stays, and the setter has to take it
  // into account.
  obj.setX(0);
  obj.setY(0);
  GpuRotateTools::setRealCoordinates(obj, 25, 35, {40, -60});
  const Point pivot = inParent(obj, {25, 35});
  // The pivot lands at the given origin plus the pivot: 40 + 25 is 65, and -60 + 35 is -25.
  EXPECT_NEAR(pivot.x, 65, 1e-9);
  EXPECT_NEAR(pivot.y, -25, 1e-9);
}

TEST(GpuRotateTools, DebugFlagMarksThePivotOfAContainerOnly) {
  gpu::Sprite container;
  GpuRotateTools::advancedRotation(container, 45, 0, 0, 6, 8, true);
  ASSERT_EQ(container.numChildren(), 1);
  const auto dot = container.childAt(0);
  ASSERT_NE(dynamic_cast<gpu::Shape*>(dot.get()), nullptr);
  EXPECT_EQ(dot->x(), 6);
  EXPECT_EQ(dot->y(), 8);
  EXPECT_EQ(dot->localBounds(), (core::Rect{-3, -3, 6, 6})) << "radius 3 about the pivot";

  auto leaf = gpu::Shape::rectangle(10, 10, {});
  // A shape has no child list to hold the dot, so the flag must not stop the turn itself.
  GpuRotateTools::advancedRotation(*leaf, 45, 0, 0, 6, 8, true);
  EXPECT_NEAR(leaf->rotation(), std::numbers::pi / 4, 1e-12) << "a non-container still turns";
}

// Both functions scale width and height by one factor, first for the height and then, if still
// needed, for the width. An empty object must stay at 0 by 0: dividing by its size would give NaN,
// which fails EXPECT_NEAR.
TEST(GpuRotateTools, ResizeKeepsTheAspect) {
  struct Case {
    const char* what;
    double width, height, limitW, limitH;
    double expectedW, expectedH;
  } toMax[] = {
      {"inside both limits", 50, 40, 100, 100, 50, 40},
      {"too tall", 50, 200, 100, 100, 25, 100},
      {"too wide", 300, 60, 100, 100, 100, 20},
      {"too tall, and still too wide after", 400, 200, 100, 100, 100, 50},
      {"exactly as tall as the limit", 50, 100, 100, 100, 50, 100},
      {"empty: nothing to scale", 0, 0, 100, 100, 0, 0},
  }, toMin[] = {
      {"beyond both limits", 150, 140, 100, 100, 150, 140},
      {"too short", 300, 50, 100, 100, 600, 100},
      {"too narrow", 50, 200, 100, 100, 100, 400},
      {"too short, and still too narrow after", 20, 50, 100, 100, 100, 250},
      {"empty: nothing to scale", 0, 0, 100, 100, 0, 0},
  };
  // Both limits in play: 400 by 200 within 100 by 100 is halved to 200 by 100 for the height, then
  // halved again to 100 by 50 for the width.
  for (const Case& c : toMax) {
    auto obj = gpu::Shape::rectangle(c.width, c.height, {});
    GpuRotateTools::resizeToMax(*obj, c.limitW, c.limitH);
    EXPECT_NEAR(obj->width(), c.expectedW, 1e-9) << "resizeToMax: " << c.what;
    EXPECT_NEAR(obj->height(), c.expectedH, 1e-9) << "resizeToMax: " << c.what;
  }
  // The mirror case: 20 by 50 is doubled to 40 by 100 for the height, then scaled by 2.5 to 100 by
  // 250 for the width.
  for (const Case& c : toMin) {
    auto obj = gpu::Shape::rectangle(c.width, c.height, {});
    GpuRotateTools::resizeToMin(*obj, c.limitW, c.limitH);
    EXPECT_NEAR(obj->width(), c.expectedW, 1e-9) << "resizeToMin: " << c.what;
    EXPECT_NEAR(obj->height(), c.expectedH, 1e-9) << "resizeToMin: " << c.what;
  }
}

}  // namespace
