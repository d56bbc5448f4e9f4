#pragma once

#include <cmath>
#include <numbers>

#include "core/Geometry.h"

namespace game {

// The point and angle arithmetic shared by both rotation tool sets; lengths
// and points are in the parent's units, angles in radians unless named deg.
class RotationGeometry {
 public:
  RotationGeometry() = delete;

  static double deg2rad(double d) { return d * std::numbers::pi / 180; }
  static double rad2deg(double r) { return r * 180 / std::numbers::pi; }
  static double sq(double x) { return x * x; }

  // The angle opposite side c of a triangle with sides a, b and c; NaN when
  // the lengths form no triangle.
  static double getAngleCrad(double a, double b, double c);
  static double getAngleCdeg(double a, double b, double c) { return rad2deg(getAngleCrad(a, b, c)); }

  // The point on the ray from p1 through p2 at distance |p1 p2| + d from p1;
  // NaN coordinates when p1 = p2.
  static core::Point GetThirdPoint(core::Point p1, core::Point p2, double d);
  // The foot of the perpendicular from p3 onto the line through p1 and p2,
  // with the angle at p2 taken to a whole degree; p3 itself when the three
  // points form no triangle.
  static core::Point GetSpecialPerpendicularFourthPoint(core::Point p1, core::Point p2, core::Point p3);
  // A NaN coordinate counts as 0.
  static double lengthPlotter(core::Point p1, core::Point p2);

  // Where the origin of an object turned by r about its local (px, py) would
  // be unturned, and back.
  static core::Point unturnedOrigin(core::Point position, double r, double px, double py);
  static core::Point turnedPosition(core::Point origin, double r, double px, double py);

  // Scales an object's width and height together so that it fits inside, or
  // covers, the given size. A size of zero cannot be scaled to anything, so a
  // factor that is not a positive number is skipped.
  template <class Object>
  static void shrinkToFit(Object& object, double maxW, double maxH) {
    if (object.height() < maxH && object.width() < maxW) return;
    if (object.height() >= maxH) scaleBy(object, maxH / object.height());
    if (object.width() >= maxW) scaleBy(object, maxW / object.width());
  }
  template <class Object>
  static void growToCover(Object& object, double minW, double minH) {
    if (object.height() > minH && object.width() > minW) return;
    if (object.height() <= minH) scaleBy(object, minH / object.height());
    if (object.width() <= minW) scaleBy(object, minW / object.width());
  }

 private:
  template <class Object>
  static void scaleBy(Object& object, double factor) {
    if (!(factor > 0) || !std::isfinite(factor)) return;
    object.setScaleX(object.scaleX() * factor);
    object.setScaleY(object.scaleY() * factor);
  }
};

}  // namespace game
