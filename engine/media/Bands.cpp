/*
 * Walks the picture's height in steps of bandRows, with one short-lived bitmap per step; height 10
 * with bandRows 4 gives bands of 4, 4 and 2 rows.
 */
#include "media/Bands.h"

#include <algorithm>
#include <stdexcept>

namespace media {

void paintInBands(int width, int height, int bandRows, const PaintBand& paint, const TakeBand& take) {
  if (bandRows <= 0) throw std::invalid_argument("bands without rows");
  if (width <= 0 || height <= 0) return;
  for (int top = 0; top < height; top += bandRows) {
    Bitmap band(width, std::min(bandRows, height - top), true, 0);
    paint(band, top);
    take(band, top);
  }
}

}  // namespace media
