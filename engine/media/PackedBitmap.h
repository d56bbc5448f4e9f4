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
  // Nothing packed yet: the rows come by packRows, for a bitmap never held whole.
  PackedBitmap(int width, int height, bool transparent);

  // Rows a band of the packed copy holds: enough that deflate finds its
  // runs, few enough that every core gets a band of a page.
  static constexpr int bandRows = 16;
  // The bitmap's next rows, all of `rows` from `top` on: they follow what
  // was packed so far, as wide as the bitmap, a whole number of bands
  // unless they end it. Throws std::invalid_argument otherwise.
  void packRows(const Bitmap& rows, int top);

  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t packedBytes() const;
  // The pixels again, as they were packed.
  BitmapPtr unpack() const;
  // The packed rows from `top` on into all of `rows`, as packRows took them:
  // as wide as the bitmap, a whole number of bands unless they end it.
  // Throws std::invalid_argument otherwise.
  void unpackRows(Bitmap& rows, int top) const;

 private:
  int width_;
  int height_;
  bool transparent_;
  std::vector<std::vector<uint8_t>> bands_;
};

}  // namespace media
