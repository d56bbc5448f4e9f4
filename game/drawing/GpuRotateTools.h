#pragma once

#include "core/Geometry.h"
#include "display/DisplayObject.h"
#include "game/drawing/RotationGeometry.h"

namespace game {

// Turns objects of the GPU tree (rotation in radians) about an inner point
// that stays still, since they turn only about their own origin.
class GpuRotateTools : public RotationGeometry {
 public:
  GpuRotateTools() = delete;

  // Turns the object to deg degrees (clockwise on screen) so that its local
  // (px, py) lies at (x0 + px, y0 + py) in the parent, (x0, y0) being where
  // its origin would be unturned. With debug set, a container also gets a
  // red dot on the pivot.
  static void advancedRotation(gpu::DisplayObject& obj, double deg, double x0, double y0, double px, double py,
                               bool debug = false);
  // Turns the object to deg about its local (px, py), keeping that point where it is now.
  static void advancedRotation2(gpu::DisplayObject& obj, double deg, double px, double py, bool debug = false);
  // The unturned origin for the object's current pose, and its inverse.
  static core::Point getRealCoordinates(const gpu::DisplayObject& obj, double px, double py);
  static void setRealCoordinates(gpu::DisplayObject& obj, double px, double py, core::Point origin);

  static void resizeToMax(gpu::DisplayObject& obj, double maxW, double maxH) { shrinkToFit(obj, maxW, maxH); }
  static void resizeToMin(gpu::DisplayObject& obj, double minW, double minH) { growToCover(obj, minW, minH); }
};

}  // namespace game
