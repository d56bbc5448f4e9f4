// The triangle, ray and perpendicular arithmetic both rotation tool sets share.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "game/drawing/RotationGeometry.h"

namespace {

using core::Point;
using game::RotationGeometry;

// Stands for "no result" in the tables and for a missing coordinate in the inputs. NaN is unequal
// even to itself, so results are tested with std::isnan.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void expectNear(Point actual, Point expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

// The expected angles follow from the law of cosines, cos C = (a² + b² - c²) / 2ab. Sides 1, 2, 3
// give -4 / 4 = -1 and so 180 degrees; 1, 1, 3 give -3.5, which no angle has; a zero side makes
// the divisor zero.
TEST(RotationGeometry, AngleOppositeSideC) {
  struct Case {
    const char* what;
    double a, b, c;
    double degrees;  // NaN: no triangle
  } cases[] = {
      {"right angle of 3-4-5", 3, 4, 5, 90},
      {"equilateral", 2, 2, 2, 60},
      {"flat triangle, c the sum of the others", 1, 2, 3, 180},
      {"flat triangle, c the difference", 1, 3, 2, 0},
      {"c too long for a triangle", 1, 1, 3, kNaN},
      {"a side of zero", 0, 2, 2, kNaN},
  };
  for (const Case& c : cases) {
    const double radians = RotationGeometry::getAngleCrad(c.a, c.b, c.c);
    const double degrees = RotationGeometry::getAngleCdeg(c.a, c.b, c.c);
    if (std::isnan(c.degrees)) {
      EXPECT_TRUE(std::isnan(radians)) << c.what;
      EXPECT_TRUE(std::isnan(degrees)) << c.what;
    } else {
      EXPECT_NEAR(degrees, c.degrees, 1e-9) << c.what;
      EXPECT_NEAR(radians, c.degrees * std::numbers::pi / 180, 1e-9) << c.what;
    }
  }
}

// The result is p2 moved by d along the direction from p1 to p2. From (1, 2) to (4, 6) the length
// is 5, so d = 5 adds the whole step (3, 4) once more and gives (7, 10).
TEST(RotationGeometry, ThirdPointLiesOnTheRayAtTheLengthPlusD) {
  struct Case {
    const char* what;
    Point p1, p2;
    double d;
    Point expected;
  } cases[] = {
      {"d = 0 gives p2", {1, 2}, {4, 6}, 0, {4, 6}},
      {"d = -L gives p1", {1, 2}, {4, 6}, -5, {1, 2}},
      {"d = L doubles the step", {1, 2}, {4, 6}, 5, {7, 10}},
      {"p2 left of and above p1", {4, 6}, {1, 2}, 5, {-2, -2}},
      {"p2 right of and above p1", {0, 0}, {3, -4}, 5, {6, -8}},
      {"straight down", {2, 2}, {2, 5}, 1, {2, 6}},
      {"d beyond -L passes back through p1", {0, 0}, {3, 4}, -10, {-3, -4}},
  };
  for (const Case& c : cases) expectNear(RotationGeometry::GetThirdPoint(c.p1, c.p2, c.d), c.expected, c.what);

  // With equal points the length is zero and there is no direction to scale, so both coordinates
  // come back as NaN and a caller has to be ready for that.
  const Point same = RotationGeometry::GetThirdPoint({3, 3}, {3, 3}, 1);
  EXPECT_TRUE(std::isnan(same.x) && std::isnan(same.y)) << "no ray from a point to itself";
}

// Wherever a triangle or line exists, the angle at p2 is 0, 45, 135 or 180 degrees. Whole degrees
// keep the rounding inside the method from showing, so the feet can be compared exactly. For p3 =
// (12, 2) the angle is 135 and the foot lies 2 beyond p2.
TEST(RotationGeometry, PerpendicularFootOntoTheLine) {
  struct Case {
    const char* what;
    Point p1, p2, p3;
    Point expected;
  } cases[] = {
      {"p3 on the segment", {0, 0}, {10, 0}, {4, 0}, {4, 0}},
      {"p3 on the line beyond p2", {0, 0}, {10, 0}, {15, 0}, {15, 0}},
      {"p3 on a slanted line", {1, 1}, {4, 5}, {7, 9}, {7, 9}},
      {"acute angle at p2: the foot lies towards p1", {0, 0}, {10, 0}, {7, 3}, {7, 0}},
      {"obtuse angle at p2: the foot lies beyond p2", {0, 0}, {10, 0}, {12, 2}, {12, 0}},
      {"the foot lies behind p1", {0, 0}, {10, 0}, {-5, 15}, {-5, 0}},
      {"a vertical line", {2, 1}, {2, 9}, {5, 6}, {2, 6}},
      {"p3 on p2 forms no triangle and comes back", {0, 0}, {10, 0}, {10, 0}, {10, 0}},
      {"p1 on p2 forms no line and p3 comes back", {5, 5}, {5, 5}, {1, 2}, {1, 2}},
  };
  for (const Case& c : cases)
    expectNear(RotationGeometry::GetSpecialPerpendicularFourthPoint(c.p1, c.p2, c.p3), c.expected, c.what);
}

TEST(RotationGeometry, PerpendicularTakesTheAngleToAWholeDegree) {
  // The angle at p2 is 26.57 degrees; taken as 27 the foot misses (4, 0) by a little.
  const Point foot = RotationGeometry::GetSpecialPerpendicularFourthPoint({0, 0}, {10, 0}, {4, 3});
  // The distance from p2 to p3, about 6.708. Multiplied by cos 27° it gives 5.977, so the foot
  // comes to x = 4.023 where the exact angle would give 4. It still lies on the line, hence y = 0.
  const double b = std::hypot(6, 3);
  EXPECT_NEAR(foot.x, 10 - b * std::cos(27 * std::numbers::pi / 180), 1e-9);
  EXPECT_GT(std::abs(foot.x - 4), 0.01);
  EXPECT_NEAR(foot.y, 0, 1e-9);
}

// Each coordinate is replaced separately: (NaN, 0) is measured as (0, 0), which is 5 from (3, 4),
// and in the last case only the 7 is left.
TEST(RotationGeometry, LengthCountsANaNCoordinateAsZero) {
  EXPECT_DOUBLE_EQ(RotationGeometry::lengthPlotter({1, 1}, {4, 5}), 5);
  EXPECT_DOUBLE_EQ(RotationGeometry::lengthPlotter({kNaN, 0}, {3, 4}), 5);
  EXPECT_DOUBLE_EQ(RotationGeometry::lengthPlotter({kNaN, kNaN}, {kNaN, 7}), 7);
}

}  // namespace
