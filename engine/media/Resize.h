#pragma once

#include "core/Geometry.h"
#include "media/Bitmap.h"

namespace media {

// Bilinear resize of the whole source to width x height, on premultiplied
// pixels. Negative sizes count as 0; an empty or disposed source gives a
// target of the same transparency, filled transparent (or black when opaque).
BitmapPtr resizeBilinear(const Bitmap& source, int width, int height);

// Where a letterboxed picture lands: one uniform scale that fits the source
// inside the target, centred, rounded to whole pixels.
struct LetterboxFit {
  double scale = 0;
  int x = 0, y = 0, width = 0, height = 0;
};
LetterboxFit letterboxFit(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight);

// The source resized bilinearly into its letterbox fit on a transparent
// target of width x height; everything around the picture is transparent.
BitmapPtr resizeLetterbox(const Bitmap& source, int width, int height);

}  // namespace media
