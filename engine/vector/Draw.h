#pragma once

#include <span>
#include <vector>

#include "media/Bitmap.h"
#include "vector/ColorTransform.h"
#include "vector/DisplayObject.h"

namespace vec {

// Draws `source` into `target` in the source's own coordinates: its own
// transform, alpha, colour transform, filters and mask are not applied, all
// of its descendants' are. `matrix` and `color` apply on top; `smoothing`
// filters scaled bitmaps bilinearly. Pixels are composited source-over.
void draw(media::Bitmap& target, const DisplayObject& source, const Matrix* matrix = nullptr,
          const ColorTransform* color = nullptr, bool smoothing = false);

// Clears the whole-pixel areas of `target` and draws `source` again inside
// them alone, as draw() with no extras would, but for the descendants in
// `alphaLeftOut`, drawn as if opaque; pixels elsewhere stay.
void redraw(media::Bitmap& target, const DisplayObject& source, const std::vector<core::Rect>& areas,
            std::span<const DisplayObject* const> alphaLeftOut = {});

}  // namespace vec
