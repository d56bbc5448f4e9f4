/*
 * Measures display objects without drawing them: the bounds seen from another object's space, what
 * is left out of those bounds, and the width and height setters, which work by changing the scale.
 * The shapes come from box(), which fills one rectangle, or are drawn by hand for the curve.
 * Expected rectangles go through expectRect(), whose small tolerance absorbs the rounding that
 * rotation brings in.
 */
#include <gtest/gtest.h>

#include "vector/Shape.h"
#include "vector/Sprite.h"

namespace {

using vec::Rect;

std::shared_ptr<vec::Shape> box(double x, double y, double w, double h) {
  auto s = std::make_shared<vec::Shape>();
  s->graphics().beginFill(0x336699);
  s->graphics().drawRect(x, y, w, h);
  s->graphics().endFill();
  return s;
}

void expectRect(const Rect& r, double x, double y, double w, double h) {
  EXPECT_NEAR(r.x, x, 1e-9);
  EXPECT_NEAR(r.y, y, 1e-9);
  EXPECT_NEAR(r.width, w, 1e-9);
  EXPECT_NEAR(r.height, h, 1e-9);
}

TEST(Bounds, ScaledRotatedAndNestedObjectsMeasureInAnyTargetSpace) {
  auto root = std::make_shared<vec::Sprite>();
  auto holder = std::make_shared<vec::Sprite>();
  auto square = box(0, 0, 10, 10);
  root->addChild(holder);
  holder->addChild(square);
  holder->setX(100);
  holder->setY(50);
  holder->setScaleX(2);
  square->setX(5);
  square->setRotation(90);  // turns (0,0)-(10,10) into (-10,0)-(0,10), then moved by 5

  expectRect(square->getBounds(square.get()), 0, 0, 10, 10);
  expectRect(square->getBounds(holder.get()), -5, 0, 10, 10);
  // In the holder the square covers x -5..5 and y 0..10. Scaling x by 2 gives -10..10, and moving
  // by (100, 50) gives 90..110 by 50..60.
  expectRect(square->getBounds(root.get()), 90, 50, 20, 10);
  expectRect(holder->getBounds(root.get()), 90, 50, 20, 10);
  // Measured from the square's side, the root holds just the square itself.
  expectRect(root->getBounds(square.get()), 0, 0, 10, 10);

  square->setRotation(45);
  // Turned by 45 degrees, the square spans its diagonal on both axes. Width and height are in the
  // parent's units, so the holder's scale of 2 does not enter.
  const double diag = 10 * std::sqrt(2.0);
  EXPECT_NEAR(square->width(), diag, 1e-9);
  EXPECT_NEAR(square->height(), diag, 1e-9);
}

TEST(Bounds, EmptyChildrenAndFiltersDoNotCount) {
  auto holder = std::make_shared<vec::Sprite>();
  auto square = box(-4, -2, 8, 4);
  holder->addChild(square);
  holder->addChild(std::make_shared<vec::Sprite>());  // empty: no (0, 0) corner pulled in
  holder->addChild(box(20, 20, 0, 0));                // nothing drawn
  // Counted in, a glow of 40 or a blur of 30 would widen the expected box by many pixels on each
  // side.
  square->setFilters({vec::GlowFilter{0xFF0000, 1, 40, 40, 2, 2, false, false}, vec::BlurFilter{30, 30, 3}});
  holder->setFilters({vec::DropShadowFilter{}});
  expectRect(holder->getBounds(holder.get()), -4, -2, 8, 4);
  EXPECT_DOUBLE_EQ(holder->width(), 8);
}

TEST(Bounds, WidthAndHeightSettersScaleTheObject) {
  struct Case {
    double rotation, scaleX, setWidth, setHeight;
  } cases[] = {{0, 1, 40, 10}, {0, -2, 30, 5}, {30, 1, 25, 25}, {-60, 0.5, 30, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rotation);
    auto s = box(0, 0, 20, 10);
    s->setRotation(c.rotation);
    s->setScaleX(c.scaleX);
    s->setWidth(c.setWidth);
    // Each size is read straight after its own setter. In a turned object both scales feed both
    // sizes: at 30 degrees the 20 by 10 box is 20 * cos 30 + 10 * sin 30 = 22.3 wide.
    EXPECT_NEAR(s->width(), c.setWidth, 1e-6);
    s->setHeight(c.setHeight);
    EXPECT_NEAR(s->height(), c.setHeight, 1e-6);
    EXPECT_EQ(std::signbit(s->scaleX()), std::signbit(c.scaleX)) << "a mirror stays mirrored";
  }
  // A one-by-one backdrop stretched afterwards, as popups do.
  auto backdrop = box(0, 0, 100, 100);
  backdrop->setWidth(1);
  backdrop->setHeight(1);
  EXPECT_DOUBLE_EQ(backdrop->width(), 1);
  // The scale stands at 0.01 here, so 800 must come out as 800 / 100 = 8 with nothing lost to the
  // small step before.
  backdrop->setWidth(800);
  EXPECT_DOUBLE_EQ(backdrop->scaleX(), 8);
}

TEST(Bounds, CurvesMeasureByTheirInkNotTheirControlPoints) {
  auto s = std::make_shared<vec::Shape>();
  s->graphics().beginFill(0);
  s->graphics().moveTo(0, 0);
  s->graphics().curveTo(50, 100, 100, 0);  // peak of the curve at y = 50
  s->graphics().endFill();
  expectRect(s->getBounds(s.get()), 0, 0, 100, 50);
}

}  // namespace
