#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "media/Bitmap.h"

namespace media {

// Which pixels of a bitmap show anything (alpha above 0), a bit a pixel: what a hit test
// needs of a page whose pixels live on the GPU, at a thirty-second of the
// bitmap's memory.
class CoverageMask {
 public:
  explicit CoverageMask(const Bitmap& bitmap);
  // Nothing covered yet: markRows adds a bitmap's rows, for one never held whole.
  CoverageMask(int width, int height);

  // What `rows` cover, as the mask's rows from `top` on; what lies outside the mask is left out.
  void markRows(const Bitmap& rows, int top);

  int width() const { return width_; }
  int height() const { return height_; }
  // False outside the mask.
  bool covers(int x, int y) const;

 private:
  int width_;
  int height_;
  std::size_t wordsPerRow_;
  std::vector<uint64_t> bits_;
};

using CoverageMaskPtr = std::shared_ptr<const CoverageMask>;

}  // namespace media
