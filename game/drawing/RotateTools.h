#pragma once

#include "core/Geometry.h"
#include "game/drawing/RotationGeometry.h"
#include "vector/DisplayObject.h"

namespace game {

// The rotation tools for objects of the classic display, whose rotation is
// held in degrees.
class RotateTools : public RotationGeometry {
 public:
  RotateTools() = delete;

  static double sqr(double x) { return sq(x); }

  // Turns the object to deg degrees (clockwise on screen) so that its local
  // (px, py) lies at (x0 + px, y0 + py) in the parent, (x0, y0) being where
  // its origin would be unturned. With debug set, a container also gets a
  // red dot on the pivot.
  static void advancedRotation(vec::DisplayObject& obj, double deg, double x0, double y0, double px, double py,
                               bool debug = false);
  // Turns the object to deg about its local (px, py), keeping that point where it is now.
  static void advancedRotation2(vec::DisplayObject& obj, double deg, double px, double py, bool debug = false);
  // The unturned origin for the object's current pose, and its inverse.
  static core::Point getRealCoordinates(const vec::DisplayObject& obj, double px, double py);
  static void setRealCoordinates(vec::DisplayObject& obj, double px, double py, core::Point origin);

  static void resizeToMax(vec::DisplayObject& obj, double maxW, double maxH) { shrinkToFit(obj, maxW, maxH); }
  static void resizeToMin(vec::DisplayObject& obj, double minW, double minH) { growToCover(obj, minW, minH); }
};

}  // namespace game
