/*
 * Stateless arithmetic that turns points and side lengths into angles, projected points and object
 * positions.
 */
#include "game/drawing/RotationGeometry.h"

namespace game {

double RotationGeometry::getAngleCrad(double a, double b, double c) {
  // The law of cosines: sides 3, 4 and 5 give acos(0), a right angle.
  return std::acos((sq(a) + sq(b) - sq(c)) / (2 * a * b));
}

core::Point RotationGeometry::GetThirdPoint(core::Point p1, core::Point p2, double d) {
  const double length = std::hypot(p2.x - p1.x, p2.y - p1.y);
  const auto along = [&](double from, double to) {
    // From (0, 0) through (3, 4) with d = 5, the length 5 grows to 10 and the point is (6, 8).
    const double step = std::abs(to - from) / length * (length + d);
    return to >= from ? from + step : from - step;
  };
  return {along(p1.x, p2.x), along(p1.y, p2.y)};
}

core::Point RotationGeometry::GetSpecialPerpendicularFourthPoint(core::Point p1, core::Point p2, core::Point p3) {
  const double a = lengthPlotter(p1, p2);
  const double b = lengthPlotter(p2, p3);
  const double c = lengthPlotter(p1, p3);
  const double angleAtP2 = getAngleCrad(a, b, c);
  // Also catches p1 = p2, which would make GetThirdPoint divide by zero.
  if (std::isnan(angleAtP2)) return p3;
  // For (0, 0), (10, 0) and (13, 4) the outer angle 53.13 becomes 53 degrees, and 5 * cos gives
  // about 3.01 beyond p2.
  const double e = deg2rad(std::round(rad2deg(std::numbers::pi - angleAtP2)));
  return GetThirdPoint(p1, p2, b * std::cos(e));
}

double RotationGeometry::lengthPlotter(core::Point p1, core::Point p2) {
  const auto orZero = [](double v) { return std::isnan(v) ? 0.0 : v; };
  return std::hypot(orZero(p2.x) - orZero(p1.x), orZero(p2.y) - orZero(p1.y));
}

core::Point RotationGeometry::unturnedOrigin(core::Point position, double r, double px, double py) {
  return {position.x + px * std::cos(r) - py * std::sin(r) - px,
          position.y + px * std::sin(r) + py * std::cos(r) - py};
}

// With origin (0, 0), a quarter turn and pivot (10, 0), the position is (10, -10); unturnedOrigin
// takes that back to (0, 0).
core::Point RotationGeometry::turnedPosition(core::Point origin, double r, double px, double py) {
  return {origin.x - px * (std::cos(r) - 1) + py * std::sin(r),
          origin.y - px * std::sin(r) - py * (std::cos(r) - 1)};
}

}  // namespace game
