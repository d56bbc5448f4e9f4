/*
 * Checks the outline builder that draws a list of points with optionally rounded corners. Points
 * are added with a radius, drawSolid() turns them into a list of straight and curved elements, and
 * vec::draw() paints that list into a bitmap. The tests compare the list with geometry worked out
 * here on its own, then cover the points that stay sharp, edits to single points and repeated
 * drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "game/views/engine/Polygon.h"
#include "media/Bitmap.h"
#include "vector/Draw.h"

namespace {

using core::Point;
using game::Polygon;

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(PolygonTest, RoundToTakesHalvesUpAlsoBelowZero) {
  struct Case {
    double value;
    int digits;
    double expected;
  };
  // Halves go towards plus infinity, unlike std::round, which takes them away from zero: -2.5
  // gives -2 rather than -3, and -1.0625 at three digits is -1062.5 thousandths, giving -1.062.
  const Case cases[] = {
      {2.5, 0, 3}, {-2.5, 0, -2}, {-0.125, 2, -0.12}, {0.125, 2, 0.13}, {-1.0625, 3, -1.062}, {37.6638, 3, 37.664},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Polygon::roundTo(c.value, c.digits), c.expected) << c.value;
}

// A triangle whose only rounded point P, at the origin, turns the outline by `turn` degrees.
struct CornerCase {
  double turn;
  double radius;
  double side;
  // Clockwise on the screen (y down): the sector is cut from its clockwise start.
  std::vector<double> spans;
  // Distance of each control point from the arc's centre, r * (2 - cos(span / 2)). This puts the
  // middle of the quadratic curve on the arc: for radius 35 and 45 degrees the ends' midpoint is
  // 32.336 away and the control 37.664, and their mean is 35.
  std::vector<double> controlDistances;
};

TEST(PolygonTest, ARoundedCornerTouchesBothSidesAndIsCutEveryFortyFiveDegrees) {
  // Pieces of 45 degrees are cut off while at least 90 remain, and the rest stays whole: 80 is one
  // piece, 90 gives 45 and 45, and 170 leaves 80 after two cuts.
  const CornerCase cases[] = {
      {80, 35, 100, {80}, {43.188}},
      {100, 35, 100, {45, 55}, {37.664, 38.955}},
      {90, 35, 100, {45, 45}, {37.664, 37.664}},
      {170, 20, 100, {45, 45, 80}, {21.522, 21.522, 24.679}},
      // Nothing limits the radius to the sides: the arc still runs in full.
      {100, 35, 20, {45, 55}, {37.664, 38.955}},
  };
  for (const CornerCase& c : cases) {
    for (const double orientation : {1.0, -1.0}) {
      SCOPED_TRACE(testing::Message() << "turn " << c.turn << " side " << c.side << " orientation " << orientation);
      const double corner = (180 - c.turn) * std::numbers::pi / 180;
      // The sides leave the origin at an angle of 180 - turn. Starting at 0.3 radians keeps them
      // off the axes, and the sign of orientation mirrors the corner so that both drawing
      // directions are covered.
      const double toA = 0.3, toB = toA + orientation * corner;
      const Point uA{std::cos(toA), std::sin(toA)}, uB{std::cos(toB), std::sin(toB)};
      Polygon polygon;
      polygon.addPoint(c.side * uA.x, c.side * uA.y);
      polygon.addPoint(0, 0, c.radius);
      polygon.addPoint(c.side * uB.x, c.side * uB.y);
      polygon.drawSolid();
      std::vector<double> spans = c.spans, controls = c.controlDistances;
      // Drawn from PA to PB, which here runs against the sector's clockwise order.
      if (orientation > 0) {
        std::reverse(spans.begin(), spans.end());
        std::reverse(controls.begin(), controls.end());
      }

      const auto& list = polygon.drawList();
      // The three extra elements are the first point, the straight line to where the arc starts,
      // and the last point. The arc's end is the last curve's own point, hence the index size - 2
      // below.
      ASSERT_EQ(list.size(), c.spans.size() + 3);
      const double half = c.turn / 2 * std::numbers::pi / 180;
      // Distance from the corner to where the arc meets each side. With radius 35 and a turn of
      // 100 it is 41.7, so in the case with sides of 20 the arc starts beyond the side's end.
      const double touch = c.radius * std::tan(half);
      const Point bisector{(uA.x + uB.x), (uA.y + uB.y)};
      const double bl = std::hypot(bisector.x, bisector.y);
      // The centre lies on the bisector at r / cos(turn / 2) from the corner, which is 49.5 for
      // radius 35 and a turn of 90.
      const Point centre{bisector.x / bl * c.radius / std::cos(half), bisector.y / bl * c.radius / std::cos(half)};

      EXPECT_FALSE(list[1].curve);
      EXPECT_NEAR(distance(list[1].point, {touch * uA.x, touch * uA.y}), 0, 2e-3);
      EXPECT_NEAR(distance(list[list.size() - 2].point, {touch * uB.x, touch * uB.y}), 0, 2e-3);
      Point previous = list[1].point;
      for (std::size_t i = 0; i < c.spans.size(); ++i) {
        const auto& e = list[i + 2];
        ASSERT_TRUE(e.curve);
        EXPECT_NEAR(distance(e.point, centre), c.radius, 2e-3);
        EXPECT_NEAR(distance(e.control, centre), controls[i], 2e-3);
        const Point p{previous.x - centre.x, previous.y - centre.y}, q{e.point.x - centre.x, e.point.y - centre.y};
        const double span = std::acos((p.x * q.x + p.y * q.y) / (std::hypot(p.x, p.y) * std::hypot(q.x, q.y)));
        EXPECT_NEAR(span * 180 / std::numbers::pi, spans[i], 0.01);
        previous = e.point;
      }
    }
  }
}

TEST(PolygonTest, PointsWithNoCornerToRoundStaySharp) {
  struct Case {
    const char* what;
    std::vector<game::PolygonPoint> points;
  };
  const Case cases[] = {
      {"radius 0", {{0, 0, 0}, {40, 0, 0}, {40, 30, 0}}},
      {"radius NaN", {{0, 0, NAN}, {40, 0, NAN}, {40, 30, NAN}}},
      {"in line with its neighbours", {{0, 0, 0}, {20, 0, 8}, {40, 0, 0}, {40, 30, 0}}},
  };
  for (const Case& c : cases) {
    Polygon polygon;
    for (const auto& p : c.points) polygon.addPoint(p.x, p.y, p.r);
    polygon.drawSolid();
    ASSERT_EQ(polygon.drawList().size(), c.points.size()) << c.what;
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      // The third case has a radius of 8 but no turn at its middle point, so there is no arc to
      // draw and the point is kept as given.
      EXPECT_FALSE(polygon.drawList()[i].curve) << c.what;
      EXPECT_EQ(polygon.drawList()[i].point, (Point{c.points[i].x, c.points[i].y})) << c.what;
    }
  }
}

TEST(PolygonTest, ModifyPointCopiesTheGivenFieldsAndIgnoresIndicesOutsideTheList) {
  Polygon polygon;
  polygon.addPoint(1, 2, 3);
  polygon.addPoint(4, 5);
  // An empty field keeps the old value, while 0 is a value like any other and clears the radius.
  // Indices 2 and -1 lie just outside the two points on either side.
  polygon.modifyPoint(0, {.x = 10, .y = std::nullopt, .r = 0});
  polygon.modifyPoint(1, {.x = std::nullopt, .y = 50, .r = std::nullopt});
  polygon.modifyPoint(2, {.x = 99, .y = 99, .r = 99});
  polygon.modifyPoint(-1, {.x = 99, .y = 99, .r = 99});
  ASSERT_EQ(polygon.points().size(), 2u);
  EXPECT_EQ(polygon.points()[0].x, 10);
  EXPECT_EQ(polygon.points()[0].y, 2);
  EXPECT_EQ(polygon.points()[0].r, 0);
  EXPECT_EQ(polygon.points()[1].x, 4);
  EXPECT_EQ(polygon.points()[1].y, 50);
  EXPECT_EQ(polygon.points()[1].r, 0);
}

TEST(PolygonTest, EachDrawSolidAddsAFilledOutline) {
  Polygon polygon;
  for (const Point p : {Point{0, 0}, Point{20, 0}, Point{20, 20}, Point{0, 20}}) polygon.addPoint(p.x, p.y);
  media::Bitmap once(20, 20, true, 0), twice(20, 20, true, 0);
  polygon.drawSolid(0xFF0000, 0.5);
  vec::draw(once, polygon);
  polygon.drawSolid(0xFF0000, 0.5);
  // The second bitmap starts clear, so both coats come from the polygon, which still holds its
  // first outline. Two coats at 0.5 give 0.5 + 0.5 * 0.5 = 0.75, or 191 of 255, against 128 for
  // one.
  vec::draw(twice, polygon);
  EXPECT_NEAR(static_cast<int>(once.getPixel32(10, 10) >> 24), 128, 2);
  EXPECT_NEAR(static_cast<int>(twice.getPixel32(10, 10) >> 24), 191, 2);
  EXPECT_EQ(twice.getPixel32(10, 10) & 0xFFFFFF, 0xFF0000u);
}

}  // namespace
