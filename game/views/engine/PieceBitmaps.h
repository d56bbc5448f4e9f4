#pragma once

#include "game/views/engine/PuzzleConfig.h"
#include "media/Bitmap.h"

namespace game {

// The three bitmaps a piece shows: its image (the picture clipped by the
// outline, reaching one pixel past it), its shadow (the outline blurred) and
// its glow (a halo around the outline, the outline itself knocked out).
struct PieceBitmaps {
  media::BitmapPtr image;
  media::BitmapPtr shadow;
  media::BitmapPtr glow;

  // Renders them from the picture (one pixel per design unit) at `scale`.
  // Reads nothing but its arguments and builds its own display objects, so
  // pieces of one picture may be rendered on several threads at once.
  static PieceBitmaps render(const PuzzleConfig& config, const media::BitmapPtr& picture, double scale);
};

}  // namespace game
