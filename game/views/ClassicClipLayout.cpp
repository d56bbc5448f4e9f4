/*
 * Places vector objects by their measured bounds instead of their registration points. Each helper
 * shifts x and y by the gap between the bounds and the wanted place, so `space` must share the
 * scale of the object's parent for the shift to land exactly.
 */
#include "game/views/ClassicClipLayout.h"

#include "vector/Sprite.h"

namespace game {

void placeBoundsAt(vec::DisplayObject& object, const vec::DisplayObject* space, double left, double top) {
  const core::Rect b = object.getBounds(space);
  // With x = 30, bounds starting at 12 and left = 0, the new x is 18.
  object.setX(object.x() + left - b.x);
  object.setY(object.y() + top - b.y);
}

void placeRightEdgeAt(vec::DisplayObject& object, const vec::DisplayObject* space, double right) {
  const core::Rect b = object.getBounds(space);
  object.setX(object.x() + right - b.right());
}

void centreIn(vec::DisplayObject& clip, double width, double height) {
  // Bounds in the parent's space: the clip is not on the stage yet.
  const core::Rect b = clip.getBounds(clip.parent());
  clip.setX(clip.x() + (width - b.width) / 2 - b.x);
  clip.setY(clip.y() + (height - b.height) / 2 - b.y);
}

void stretchOver(vec::DisplayObject& object, const vec::DisplayObject* space, double left, double top,
                 double width, double height) {
  // Resizing can move the bounds, so the position is set last.
  object.setWidth(width);
  object.setHeight(height);
  placeBoundsAt(object, space, left, top);
}

}  // namespace game
