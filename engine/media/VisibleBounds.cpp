/*
 * Scans each row from both ends for its outermost pixels of non-zero alpha and widens the bounds
 * to hold them.
 */
#include "media/VisibleBounds.h"

#include <algorithm>

namespace media {

std::optional<core::Rect> visibleBounds(const Bitmap& bitmap) {
  if (bitmap.disposed()) return std::nullopt;
  const int w = bitmap.width(), h = bitmap.height();
  int left = w, right = -1, top = h, bottom = -1;
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = bitmap.row(y);
    int first = 0;
    while (first < w && (row[first] >> 24) == 0) ++first;
    if (first == w) continue;
    // The pixel at first is visible, so the scan from the right stops there at the latest.
    int last = w - 1;
    while ((row[last] >> 24) == 0) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) return std::nullopt;
  // Both edges are inclusive: columns 2 to 5 are 4 wide.
  return core::Rect{double(left), double(top), double(right - left + 1), double(bottom - top + 1)};
}

}  // namespace media
