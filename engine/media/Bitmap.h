#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Geometry.h"
#include "media/UnfilledAllocator.h"

namespace media {

// 32-bit ARGB pixels stored premultiplied, row by row, in cairo's own
// layout (native-endian uint32 per pixel), so drawing, blurring and
// uploading need no conversion. Reads and writes through getPixel32 and
// setPixel32 use straight (un-premultiplied) ARGB, as the game expects: a
// fully transparent pixel reads 0 whatever colour it was filled with.
class Bitmap {
 public:
  // Sizes are whole pixels; fractions are dropped and negatives become 0.
  Bitmap(double width, double height, bool transparent = true, uint32_t fillArgb = 0xFFFFFFFF);
  // Pixels left unset, for a caller that writes every one before any is
  // read: a screen-sized picture then costs nothing on the thread that
  // makes it, and its memory is first touched by the threads that draw it.
  struct Unfilled {};
  Bitmap(Unfilled, int width, int height, bool transparent = true);
  Bitmap(const Bitmap&) = default;
  Bitmap& operator=(const Bitmap&) = default;

  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }
  core::Rect rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }

  // Straight ARGB; 0 outside the bitmap or once disposed.
  uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, uint32_t argb);
  // The rectangle is clipped to the bitmap; the colour is straight ARGB.
  void fillRect(const core::Rect& area, uint32_t argb);
  // Copies premultiplied pixels of src's area to dest, clipped to both bitmaps.
  void copyPixels(const Bitmap& src, const core::Rect& area, core::Point dest);

  // Frees the pixels. Safe to repeat; a disposed bitmap reads as 0 and has no data.
  void dispose();
  bool disposed() const { return disposed_; }

  // Raw premultiplied rows for codecs and rasterisers.
  uint32_t* data() { return pixels_.data(); }
  const uint32_t* data() const { return pixels_.data(); }
  uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const uint32_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  int strideBytes() const { return width_ * 4; }

  static uint32_t premultiply(uint32_t argb);
  static uint32_t unpremultiply(uint32_t premultiplied);

 private:
  int width_;
  int height_;
  bool transparent_;
  bool disposed_ = false;
  std::vector<uint32_t, UnfilledAllocator<uint32_t>> pixels_;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace media
