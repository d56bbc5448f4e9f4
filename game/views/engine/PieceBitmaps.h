#pragma once

#include <cstddef>

#include "game/views/engine/PuzzleConfig.h"
#include "media/Bitmap.h"

namespace game {

// Where the pixels an atlas keeps of a bitmap sit in the whole bitmap.
struct Placement {
  int x = 0, y = 0;
  // The whole's size.
  int width = 0, height = 0;
  friend bool operator==(const Placement&, const Placement&) = default;
};

// A bitmap as the atlas keeps it: drawn at its stored share of the rendered
// size, then cut down to its visible pixels, since the rest would only be
// blended for nothing on every frame.
struct StoredBitmap {
  media::BitmapPtr pixels;
  Placement place;
};

// The three bitmaps a piece shows: its image (the picture clipped by the
// outline, reaching one pixel past it), its shadow (the outline blurred) and
// its glow (a halo around the outline, the outline itself knocked out).
struct PieceBitmaps {
  StoredBitmap image;
  StoredBitmap shadow;
  StoredBitmap glow;

  // Renders them from the picture (`pictureScale` pixels per design unit)
  // at `scale` and stores each at its share. Reads nothing but its
  // arguments and builds its own display objects, so pieces of one picture
  // may be rendered on several threads at once.
  static PieceBitmaps render(const PuzzleConfig& config, const media::BitmapPtr& picture, double scale,
                             double pictureScale = 1);
  // About the most memory one render holds at once, in bytes: its largest
  // bitmap, the glow, drawn whole with the filter's buffers and the stored
  // share beside it.
  static std::size_t renderBytes(const PuzzleConfig& config, double scale);
};

}  // namespace game
