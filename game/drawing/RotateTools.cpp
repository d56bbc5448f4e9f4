/*
 * Turns classic display objects about an inner point by moving and rotating them together. Degrees
 * are converted for the shared arithmetic but set on the object as they are. For a turn about the
 * present pivot, the origin is read before the pose changes and used again afterwards.
 */
#include "game/drawing/RotateTools.h"

#include <memory>

#include "vector/Sprite.h"

namespace game {

void RotateTools::advancedRotation(vec::DisplayObject& obj, double deg, double x0, double y0, double px, double py,
                                   bool debug) {
  const core::Point position = turnedPosition({x0, y0}, deg2rad(deg), px, py);
  obj.setX(position.x);
  obj.setY(position.y);
  obj.setRotation(deg);
  auto* container = dynamic_cast<vec::Sprite*>(&obj);
  if (!debug || !container) return;
  auto dot = std::make_shared<vec::Sprite>();
  dot->graphics().beginFill(0xFF0000);
  // The circle is drawn at the pivot inside the dot's own graphics, so the dot sprite itself stays
  // at the container's origin.
  dot->graphics().drawCircle(px, py, 3);
  dot->graphics().endFill();
  container->addChild(dot);
}

void RotateTools::advancedRotation2(vec::DisplayObject& obj, double deg, double px, double py, bool debug) {
  const core::Point origin = getRealCoordinates(obj, px, py);
  advancedRotation(obj, deg, origin.x, origin.y, px, py, debug);
  // Places the object again from the rotation it now reports.
  setRealCoordinates(obj, px, py, origin);
}

core::Point RotateTools::getRealCoordinates(const vec::DisplayObject& obj, double px, double py) {
  return unturnedOrigin({obj.x(), obj.y()}, deg2rad(obj.rotation()), px, py);
}

void RotateTools::setRealCoordinates(vec::DisplayObject& obj, double px, double py, core::Point origin) {
  const core::Point position = turnedPosition(origin, deg2rad(obj.rotation()), px, py);
  obj.setX(position.x);
  obj.setY(position.y);
}

}  // namespace game
