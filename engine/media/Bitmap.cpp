/*
 * Keeps pixels premultiplied and converts at the edges: single-pixel access and fills go through
 * premultiply and unpremultiply, while copyPixels moves stored words without converting them. An
 * opaque bitmap holds alpha at 255 because the filling constructor and the writers here force the
 * top byte on. Disposal empties the pixel vector but leaves width and height as they were, so the
 * reads and writes here test disposed_ before they index.
 */
#include "media/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace media {

namespace {
// 2.9 gives 2; NaN fails the comparison and so gives 0 too.
int wholePixels(double v) { return v > 0 ? static_cast<int>(v) : 0; }
}  // namespace

uint32_t Bitmap::premultiply(uint32_t argb) {
  const uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  // Adding 127 rounds to the nearest value: channel 100 at alpha 128 gives (12800 + 127) / 255 =
  // 50.
  auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

uint32_t Bitmap::unpremultiply(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  // The cap matters when a raw row holds a channel above its alpha: 200 at alpha 100 works out as
  // 510 and would spill into the next channel.
  auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
}

Bitmap::Bitmap(double width, double height, bool transparent, uint32_t fillArgb)
    : width_(wholePixels(width)), height_(wholePixels(height)), transparent_(transparent) {
  if (!transparent_) fillArgb |= 0xFF000000u;
  pixels_.assign(static_cast<std::size_t>(width_) * height_, premultiply(fillArgb));
}

Bitmap::Bitmap(Unfilled, int width, int height, bool transparent)
    : width_(std::max(0, width)), height_(std::max(0, height)), transparent_(transparent) {
  pixels_.resize(static_cast<std::size_t>(width_) * height_);
}

uint32_t Bitmap::getPixel32(int x, int y) const {
  if (disposed_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return unpremultiply(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void Bitmap::setPixel32(int x, int y, uint32_t argb) {
  if (disposed_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (!transparent_) argb |= 0xFF000000u;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = premultiply(argb);
}

void Bitmap::fillRect(const core::Rect& area, uint32_t argb) {
  if (disposed_) return;
  if (!transparent_) argb |= 0xFF000000u;
  const int x0 = std::max(0, static_cast<int>(std::floor(area.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(area.y)));
  // Edges are floored, not the width: a span from 0.5 to 2.0 fills columns 0 and 1.
  const int x1 = std::min(width_, static_cast<int>(std::floor(area.right())));
  const int y1 = std::min(height_, static_cast<int>(std::floor(area.bottom())));
  const uint32_t value = premultiply(argb);
  for (int y = y0; y < y1; ++y) std::fill(row(y) + x0, row(y) + std::max(x0, x1), value);
}

void Bitmap::copyPixels(const Bitmap& src, const core::Rect& area, core::Point dest) {
  if (disposed_ || src.disposed_) return;
  int sx = static_cast<int>(std::floor(area.x)), sy = static_cast<int>(std::floor(area.y));
  int w = wholePixels(area.width), h = wholePixels(area.height);
  int dx = static_cast<int>(std::floor(dest.x)), dy = static_cast<int>(std::floor(dest.y));
  // Clip against the source, then the destination.
  if (sx < 0) { w += sx; dx -= sx; sx = 0; }
  if (sy < 0) { h += sy; dy -= sy; sy = 0; }
  // Cutting the left edge moves the source start by the same amount: dx -3 with w 10 becomes dx 0,
  // w 7 and sx 3 further on.
  if (dx < 0) { w += dx; sx -= dx; dx = 0; }
  if (dy < 0) { h += dy; sy -= dy; dy = 0; }
  w = std::min({w, src.width_ - sx, width_ - dx});
  h = std::min({h, src.height_ - sy, height_ - dy});
  if (w <= 0 || h <= 0) return;
  for (int y = 0; y < h; ++y) {
    const uint32_t* from = src.row(sy + y) + sx;
    uint32_t* to = row(dy + y) + dx;
    if (transparent_) {
      std::copy(from, from + w, to);
    } else {
      // The premultiplied colour stays as it is, so a translucent pixel lands as if drawn over
      // black: 0x80800000 becomes 0xFF800000.
      for (int x = 0; x < w; ++x) to[x] = from[x] | 0xFF000000u;
    }
  }
}

void Bitmap::dispose() {
  if (disposed_) return;
  disposed_ = true;
  pixels_.clear();
  pixels_.shrink_to_fit();
}

}  // namespace media
