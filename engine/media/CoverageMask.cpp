#include "media/CoverageMask.h"

namespace media {

CoverageMask::CoverageMask(const Bitmap& bitmap)
    : width_(bitmap.disposed() ? 0 : bitmap.width()),
      height_(bitmap.disposed() ? 0 : bitmap.height()),
      wordsPerRow_((static_cast<std::size_t>(width_) + 63) / 64),
      bits_(wordsPerRow_ * static_cast<std::size_t>(height_), 0) {
  for (int y = 0; y < height_; ++y) {
    const uint32_t* row = bitmap.row(y);
    uint64_t* words = bits_.data() + static_cast<std::size_t>(y) * wordsPerRow_;
    for (int x = 0; x < width_; ++x)
      if ((row[x] >> 24) != 0) words[x / 64] |= uint64_t{1} << (x % 64);
  }
}

bool CoverageMask::covers(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return (bits_[static_cast<std::size_t>(y) * wordsPerRow_ + static_cast<std::size_t>(x) / 64] >> (x % 64)) & 1;
}

}  // namespace media
