/*
 * Resamples bitmaps bilinearly, blending in integer arithmetic. Both resize functions allocate a
 * target filled with 0 and give resampleInto a destination rectangle: the whole target, or the
 * part that letterboxFit works out. There the source taps for columns and rows are computed once,
 * then each pixel is blended across two rows and finally between them.
 */
#include "media/Resize.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace media {

namespace {

// One premultiplied pixel spread to four 16-bit lanes (B, R, G, A), so a
// weighted sum of two pixels with weights adding to 256 needs no per-channel
// unpacking.
uint64_t spread(uint32_t p) {
  const uint64_t q = p;
  // Moving the upper byte of each pair up by 24 bits leaves eight empty bits above every channel:
  // 0xAARRGGBB becomes 0x00AA00GG00RR00BB.
  return ((q & 0xFF00FF00u) << 24) | (q & 0x00FF00FFu);
}

uint32_t gather(uint64_t s) {
  return static_cast<uint32_t>(((s >> 24) & 0xFF00FF00u) | (s & 0x00FF00FFu));
}

// With weightOfB in 0..256 a lane peaks at 255 * 256 + 128 = 65408, so it never carries into its
// neighbour. Adding half rounds to nearest: 10 and 20 at weight 64 give (1920 + 1280 + 128) >> 8 =
// 13.
uint64_t mix(uint64_t a, uint64_t b, uint32_t weightOfB) {
  constexpr uint64_t lanes = 0x00FF00FF00FF00FFull;
  constexpr uint64_t half = 0x0080008000800080ull;
  return ((a * (256 - weightOfB) + b * weightOfB + half) >> 8) & lanes;
}

struct Tap {
  int near, far;
  uint32_t weightOfFar;  // 0..256
};

// Source taps for each target position, sampling at pixel centres and
// clamping at the edges.
std::vector<Tap> taps(int sourceSize, int targetSize) {
  std::vector<Tap> out(static_cast<std::size_t>(targetSize));
  const double step = static_cast<double>(sourceSize) / targetSize;
  for (int i = 0; i < targetSize; ++i) {
    // Shrinking 4 pixels to 2 gives step 2 and positions 0.5 and 2.5, each an even blend of two
    // neighbours. Growing 2 to 4 starts at -0.25, which the clamp moves to 0.
    const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, static_cast<double>(sourceSize - 1));
    const int near = static_cast<int>(at);
    // On the last source pixel far equals near, so nothing past the edge is read.
    const int far = std::min(near + 1, sourceSize - 1);
    out[i] = {near, far, static_cast<uint32_t>(std::lround((at - near) * 256))};
  }
  return out;
}

// The rectangle must lie inside the target and the source must have pixels; the callers see to
// both.
void resampleInto(const Bitmap& source, Bitmap& target, int left, int top, int width, int height) {
  const auto columns = taps(source.width(), width);
  const auto rows = taps(source.height(), height);
  for (int y = 0; y < height; ++y) {
    const uint32_t* upper = source.row(rows[y].near);
    const uint32_t* lower = source.row(rows[y].far);
    const uint32_t wy = rows[y].weightOfFar;
    uint32_t* out = target.row(top + y) + left;
    for (int x = 0; x < width; ++x) {
      const Tap& c = columns[x];
      const uint64_t a = mix(spread(upper[c.near]), spread(upper[c.far]), c.weightOfFar);
      const uint64_t b = mix(spread(lower[c.near]), spread(lower[c.far]), c.weightOfFar);
      out[x] = gather(mix(a, b, wy));
    }
  }
}

bool hasPixels(const Bitmap& b) { return !b.disposed() && b.width() > 0 && b.height() > 0; }

}  // namespace

BitmapPtr resizeBilinear(const Bitmap& source, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  auto target = std::make_shared<Bitmap>(width, height, source.transparent(), 0);
  if (hasPixels(source) && width > 0 && height > 0) resampleInto(source, *target, 0, 0, width, height);
  return target;
}

LetterboxFit letterboxFit(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight) {
  if (sourceWidth <= 0 || sourceHeight <= 0 || targetWidth <= 0 || targetHeight <= 0) return {};
  LetterboxFit fit;
  // The tighter side decides: 200 x 100 into 100 x 100 gives min(0.5, 1) = 0.5, so a picture of
  // 100 x 50 at y = 25.
  fit.scale = std::min(static_cast<double>(targetWidth) / sourceWidth, static_cast<double>(targetHeight) / sourceHeight);
  // At least one pixel, so a very thin source still shows.
  fit.width = std::clamp(static_cast<int>(std::lround(sourceWidth * fit.scale)), 1, targetWidth);
  fit.height = std::clamp(static_cast<int>(std::lround(sourceHeight * fit.scale)), 1, targetHeight);
  fit.x = (targetWidth - fit.width) / 2;
  fit.y = (targetHeight - fit.height) / 2;
  return fit;
}

BitmapPtr resizeLetterbox(const Bitmap& source, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  auto target = std::make_shared<Bitmap>(width, height, true, 0);
  if (!hasPixels(source)) return target;
  const LetterboxFit fit = letterboxFit(source.width(), source.height(), width, height);
  if (fit.width > 0 && fit.height > 0) resampleInto(source, *target, fit.x, fit.y, fit.width, fit.height);
  return target;
}

}  // namespace media
