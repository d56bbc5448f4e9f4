#pragma once

#include "vector/DisplayObject.h"

namespace game {

// Moves the object so that its bounds in `space` start at (left, top).
void placeBoundsAt(vec::DisplayObject& object, const vec::DisplayObject* space, double left, double top);

// Moves the object so that its bounds in `space` end on x = right; y stays.
void placeRightEdgeAt(vec::DisplayObject& object, const vec::DisplayObject* space, double right);

// Centres the clip by its own bounds in a width x height area at its parent's origin.
void centreIn(vec::DisplayObject& clip, double width, double height);

// Sizes the object to width x height and puts its top-left at (left, top), all in `space`.
void stretchOver(vec::DisplayObject& object, const vec::DisplayObject* space, double left, double top,
                 double width, double height);

}  // namespace game
