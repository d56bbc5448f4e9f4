// Turning classic display objects about an inner point; their rotation is
// held in degrees and kept within -180..180 by the display.
#include <gtest/gtest.h>

#include "media/Bitmap.h"
#include "vector/Draw.h"
#include "vector/Shape.h"
#include "vector/Sprite.h"
#include "game/drawing/RotateTools.h"

namespace {

using core::Point;
using game::RotateTools;

// Maps a point of the object's own space through its local matrix, so the tests check where the
// point really lands in the parent and not merely the stored position.
Point inParent(const vec::DisplayObject& obj, Point local) { return obj.localMatrix().transform(local); }

std::shared_ptr<vec::Shape> box(double width, double height) {
  auto shape = std::make_shared<vec::Shape>();
  shape->graphics().beginFill(0x336699);
  shape->graphics().drawRect(0, 0, width, height);
  shape->graphics().endFill();
  return shape;
}

TEST(RotateTools, PivotLandsAtTheOriginPlusPivotWhateverTheAngle) {
  struct Case {
    double deg, x0, y0, px, py;
    // The same turn folded into the display's range: 270 - 360 = -90, and 1000 - 3 * 360 = -80.
    double storedRotation;
  } cases[] = {
      {0, 5, 7, 10, 20, 0},        {90, 5, 7, 10, 0, 90},       {-135, 100, 50, 7, 9, -135},
      {270, 1, 1, 4, 4, -90},      {1000, 20, -20, 303, 305, -80}, {33, 8, 9, 0, 0, 33},
  };
  for (const Case& c : cases) {
    vec::Sprite obj;
    RotateTools::advancedRotation(obj, c.deg, c.x0, c.y0, c.px, c.py);
    const Point pivot = inParent(obj, {c.px, c.py});
    EXPECT_NEAR(pivot.x, c.x0 + c.px, 1e-9) << c.deg;
    EXPECT_NEAR(pivot.y, c.y0 + c.py, 1e-9) << c.deg;
    EXPECT_NEAR(obj.rotation(), c.storedRotation, 1e-9) << "degrees: " << c.deg;
    EXPECT_EQ(obj.numChildren(), 0) << "no dot without the debug flag";
  }

  // One placement worked by hand: the pivot belongs at (5 + 10, 7 + 0) = (15, 7), and a quarter
  // turn carries local (10, 0) to (0, 10), so the object itself must stand at (15, -3).
  vec::Sprite obj;
  RotateTools::advancedRotation(obj, 90, 5, 7, 10, 0);
  EXPECT_NEAR(obj.x(), 15, 1e-9);
  EXPECT_NEAR(obj.y(), -3, 1e-9);
}

TEST(RotateTools, TurningAboutAPivotThatStaysPut) {
  // 250 degrees is held as -110: the tools must read it back as the same turn.
  vec::Sprite obj;
  RotateTools::advancedRotation(obj, 250, 40, 50, 12, 18);
  const double x = obj.x(), y = obj.y();
  // This call is given no origin; it has to work out the pivot's place from the object's present
  // position and angle.
  RotateTools::advancedRotation2(obj, 250, 12, 18);
  EXPECT_NEAR(obj.x(), x, 1e-9) << "the current angle leaves it where it is";
  EXPECT_NEAR(obj.y(), y, 1e-9);

  // The origin as it would be without the turn: the pivot's place in the parent, (52, 68), less
  // the pivot (12, 18).
  const Point origin = RotateTools::getRealCoordinates(obj, 12, 18);
  EXPECT_NEAR(origin.x, 40, 1e-9);
  EXPECT_NEAR(origin.y, 50, 1e-9);

  // Each turn starts from the result of the one before, so an error in reading the placement back
  // would add up over the loop.
  for (double deg : {-90.0, 0.0, 77.0, 300.0}) {
    RotateTools::advancedRotation2(obj, deg, 12, 18);
    const Point pivot = inParent(obj, {12, 18});
    EXPECT_NEAR(pivot.x, 52, 1e-9) << deg;
    EXPECT_NEAR(pivot.y, 68, 1e-9) << deg;
  }

  // Only the position is wiped. The last angle of the loop, 300 held as -60, remains, and
  // setRealCoordinates must allow for it to bring the pivot back to (52, 68).
  obj.setX(0);
  obj.setY(0);
  RotateTools::setRealCoordinates(obj, 12, 18, {40, 50});
  const Point pivot = inParent(obj, {12, 18});
  EXPECT_NEAR(pivot.x, 52, 1e-9);
  EXPECT_NEAR(pivot.y, 68, 1e-9);
}

TEST(RotateTools, DebugFlagDrawsARedDotOnThePivotOfAContainer) {
  vec::Sprite container;
  RotateTools::advancedRotation(container, 30, 0, 0, 10, 12, true);
  ASSERT_EQ(container.numChildren(), 1);
  ASSERT_NE(dynamic_cast<vec::Sprite*>(container.getChildAt(0)), nullptr);

  media::Bitmap canvas(24, 24, true, 0);
  // The dot is drawn by itself, so the container's turn of 30 degrees does not move it off (10,
  // 12). The two clear pixels lie 5 away from the centre.
  vec::draw(canvas, *container.childAt(0));
  EXPECT_EQ(canvas.getPixel32(10, 12), 0xFFFF0000u) << "red on the pivot";
  EXPECT_EQ(canvas.getPixel32(10, 17) >> 24, 0u) << "radius 3";
  EXPECT_EQ(canvas.getPixel32(15, 12) >> 24, 0u);

  // A Shape holds no children and so has no place for a dot; the flag must not keep it from
  // turning.
  auto leaf = box(10, 10);
  RotateTools::advancedRotation(*leaf, 30, 0, 0, 10, 12, true);
  EXPECT_NEAR(leaf->rotation(), 30, 1e-9) << "a non-container still turns";
}

TEST(RotateTools, ResizeKeepsTheAspect) {
  // The smaller ratio decides, so that both sides fit: min(100 / 50, 100 / 200) = 0.5.
  auto tall = box(50, 200);
  RotateTools::resizeToMax(*tall, 100, 100);
  EXPECT_NEAR(tall->width(), 25, 1e-9);
  EXPECT_NEAR(tall->height(), 100, 1e-9);

  auto wideAfter = box(400, 200);
  RotateTools::resizeToMax(*wideAfter, 100, 100);
  EXPECT_NEAR(wideAfter->width(), 100, 1e-9);
  EXPECT_NEAR(wideAfter->height(), 50, 1e-9);

  // Here the larger ratio decides, so that both sides reach the minimum: max(100 / 20, 100 / 50) =
  // 5.
  auto small = box(20, 50);
  RotateTools::resizeToMin(*small, 100, 100);
  EXPECT_NEAR(small->width(), 100, 1e-9);
  EXPECT_NEAR(small->height(), 250, 1e-9);

  // Both sides already exceed the minimum, so nothing is scaled down to it.
  auto big = box(150, 140);
  RotateTools::resizeToMin(*big, 100, 100);
  EXPECT_NEAR(big->width(), 150, 1e-9);
  EXPECT_NEAR(big->height(), 140, 1e-9);

  EXPECT_EQ(RotateTools::sqr(-3), 9);
}

}  // namespace
