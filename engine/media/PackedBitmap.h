#pragma once

#include <cstdint>
#include <vector>

#include "media/Bitmap.h"

namespace media {

// A bitmap's pixels deflated, for a copy that is seldom read again, such as
// the pixels that bring a texture back after a lost graphics context. Drawn
// pages are mostly transparent or flat, so the copy is a small share of the
// bitmap. Packing and unpacking run in bands across the cores.
class PackedBitmap {
 public:
  // Throws std::invalid_argument for a disposed bitmap, std::bad_alloc when
  // the packer cannot get memory.
  explicit PackedBitmap(const Bitmap& bitmap);

  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t packedBytes() const;
  // The pixels again, as they were packed.
  BitmapPtr unpack() const;

 private:
  int width_;
  int height_;
  bool transparent_;
  int bandRows_;
  std::vector<std::vector<uint8_t>> bands_;
};

}  // namespace media
