#pragma once

#include <functional>

#include "media/Bitmap.h"

namespace media {

// Draws the rows from `top` on into `band`, a transparent bitmap as wide as
// the picture being made (shorter than the others at the bottom).
using PaintBand = std::function<void(Bitmap& band, int top)>;
// Uses a band's rows, as the picture's rows from `top` on.
using TakeBand = std::function<void(const Bitmap& band, int top)>;

// Makes a width x height picture bandRows rows at a time, top to bottom:
// each band is painted, then taken before the next is painted, so the
// picture is never held whole. Nothing happens for a picture without
// pixels; what `paint` or `take` throws goes on to the caller.
void paintInBands(int width, int height, int bandRows, const PaintBand& paint, const TakeBand& take);

}  // namespace media
