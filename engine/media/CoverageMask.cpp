/*
 * Packs the mask into 64-bit words, with each row starting on a fresh word. Marking only sets
 * bits, so rows marked twice keep what either pass covered.
 */
#include "media/CoverageMask.h"

#include <algorithm>

namespace media {

// A disposed bitmap still reports its old size, so it is turned into an empty mask here.
CoverageMask::CoverageMask(const Bitmap& bitmap)
    : CoverageMask(bitmap.disposed() ? 0 : bitmap.width(), bitmap.disposed() ? 0 : bitmap.height()) {
  markRows(bitmap, 0);
}

// Each size is built from members declared earlier, so their order matters; width 65 takes (65 +
// 63) / 64 = 2 words.
CoverageMask::CoverageMask(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      wordsPerRow_((static_cast<std::size_t>(width_) + 63) / 64),
      bits_(wordsPerRow_ * static_cast<std::size_t>(height_), 0) {}

void CoverageMask::markRows(const Bitmap& rows, int top) {
  if (rows.disposed()) return;
  const int from = std::max(0, -top), to = std::min(rows.height(), height_ - top);
  const int width = std::min(rows.width(), width_);
  for (int y = from; y < to; ++y) {
    const uint32_t* row = rows.row(y);
    uint64_t* words = bits_.data() + static_cast<std::size_t>(top + y) * wordsPerRow_;
    for (int x = 0; x < width; ++x)
      if ((row[x] >> 24) != 0) words[x / 64] |= uint64_t{1} << (x % 64);
  }
}

bool CoverageMask::covers(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return (bits_[static_cast<std::size_t>(y) * wordsPerRow_ + static_cast<std::size_t>(x) / 64] >> (x % 64)) & 1;
}

}  // namespace media
