/*
 * Turns an object by setting its position along with its rotation, so that a chosen inner point
 * ends up where it should. advancedRotation2 first derives the unturned origin from the current
 * pose, then passes it to advancedRotation, which overwrites that pose. The trigonometry comes
 * from RotationGeometry and works in radians, as these objects do.
 */
#include "game/drawing/GpuRotateTools.h"

#include "display/Shape.h"
#include "display/Sprite.h"

namespace game {

void GpuRotateTools::advancedRotation(gpu::DisplayObject& obj, double deg, double x0, double y0, double px,
                                      double py, bool debug) {
  const double a = deg2rad(deg);
  const core::Point position = turnedPosition({x0, y0}, a, px, py);
  obj.setX(position.x);
  obj.setY(position.y);
  obj.setRotation(a);
  auto* container = dynamic_cast<gpu::Sprite*>(&obj);
  if (!debug || !container) return;
  // The dot is a child placed in local coordinates, so it turns with the object; each debug call
  // adds another.
  auto dot = gpu::Shape::circle(3, {0xFF0000, 1});
  dot->setX(px);
  dot->setY(py);
  container->addChild(dot);
}

void GpuRotateTools::advancedRotation2(gpu::DisplayObject& obj, double deg, double px, double py, bool debug) {
  const core::Point origin = getRealCoordinates(obj, px, py);
  advancedRotation(obj, deg, origin.x, origin.y, px, py, debug);
  setRealCoordinates(obj, px, py, origin);
}

core::Point GpuRotateTools::getRealCoordinates(const gpu::DisplayObject& obj, double px, double py) {
  return unturnedOrigin({obj.x(), obj.y()}, obj.rotation(), px, py);
}

void GpuRotateTools::setRealCoordinates(gpu::DisplayObject& obj, double px, double py, core::Point origin) {
  const core::Point position = turnedPosition(origin, obj.rotation(), px, py);
  obj.setX(position.x);
  obj.setY(position.y);
}

}  // namespace game
