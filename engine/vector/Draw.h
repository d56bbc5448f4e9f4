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

// Draws the part of `source` that `target` stands for, its top-left pixel at
// `origin` (whole pixels) of what draw() with no extras would draw: the same
// pixels, but for the descendants in `alphaLeftOut`, drawn as if opaque.
// `target` is cleared first.
void drawArea(media::Bitmap& target, const DisplayObject& source, core::Point origin,
              std::span<const DisplayObject* const> alphaLeftOut = {});

}  // namespace vec
