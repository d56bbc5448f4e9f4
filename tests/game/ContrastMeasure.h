#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/Geometry.h"
#include "media/Bitmap.h"

// Relative luminance of an sRGB colour (0xRRGGBB in the low bytes).
inline double relativeLuminance(uint32_t rgb) {
  const auto channel = [](uint32_t v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

inline double contrastRatio(double luminanceA, double luminanceB) {
  return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

// The weakest contrast between white glyphs and what lies behind them. The
// two shots differ only by the text, so the pixels that the text changed
// give its ink's bounds; the brightest pixel behind anywhere in those
// bounds is taken as the ground. 0 when the text changed nothing.
inline double worstContrastOfWhiteText(const media::Bitmap& withText, const media::Bitmap& without,
                                       const core::Rect& box) {
  const int x0 = std::max(0, int(box.x)), x1 = std::min(withText.width(), int(box.right()));
  const int y0 = std::max(0, int(box.y)), y1 = std::min(withText.height(), int(box.bottom()));
  int left = x1, right = x0 - 1, top = y1, bottom = y0 - 1;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (relativeLuminance(withText.getPixel32(x, y)) - relativeLuminance(without.getPixel32(x, y)) > 0.1) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right < left) return 0;
  double brightestBehind = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      brightestBehind = std::max(brightestBehind, relativeLuminance(without.getPixel32(x, y)));
  return contrastRatio(1.0, brightestBehind);
}
