/*
 * Recolours pixels by scaling each channel and then adding an offset, for packed 8-bit colours and
 * for 0..1 components. Nested transforms are folded into one with after(), and the two tests let a
 * renderer take a cheaper path when colours stay as they are.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace vec {

// Per-channel multiply and offset on straight colour, offsets in 0..255.
struct ColorTransform {
  // after() fills these by position, so the order of the fields here must match its list.
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  bool isIdentity() const { return onlyScalesAlpha() && alphaMultiplier == 1; }
  // An alpha offset counts as more than scaling, since no single opacity factor can stand for it.
  bool onlyScalesAlpha() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 &&
           greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
  }

  // `inner` applied first, then this one (a child's transform inside its parent's).
  ColorTransform after(const ColorTransform& inner) const {
    // The outer multiplier also scales the inner offset: inner offset 20 under multiplier 0.5 and
    // offset 10 gives 20 * 0.5 + 10 = 20. Nothing is clamped between the two steps.
    return {inner.redMultiplier * redMultiplier,     inner.greenMultiplier * greenMultiplier,
            inner.blueMultiplier * blueMultiplier,   inner.alphaMultiplier * alphaMultiplier,
            inner.redOffset * redMultiplier + redOffset, inner.greenOffset * greenMultiplier + greenOffset,
            inner.blueOffset * blueMultiplier + blueOffset, inner.alphaOffset * alphaMultiplier + alphaOffset};
  }

  // Straight ARGB in, straight ARGB out.
  uint32_t apply(uint32_t argb) const {
    // Clamping comes before rounding, so the largest result is 255.5, cut to 255, and no channel
    // spills into its neighbour's bits.
    const auto channel = [](uint32_t v, double m, double o) {
      return static_cast<uint32_t>(std::clamp(v * m + o, 0.0, 255.0) + 0.5);
    };
    return channel(argb >> 24, alphaMultiplier, alphaOffset) << 24 |
           channel((argb >> 16) & 0xFF, redMultiplier, redOffset) << 16 |
           channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset) << 8 |
           channel(argb & 0xFF, blueMultiplier, blueOffset);
  }

  // Colour and alpha 0..1 in, the same out.
  void apply(double& r, double& g, double& b, double& a) const {
    // Offsets are kept on the 0..255 scale, so they are divided down to match the components.
    r = std::clamp(r * redMultiplier + redOffset / 255.0, 0.0, 1.0);
    g = std::clamp(g * greenMultiplier + greenOffset / 255.0, 0.0, 1.0);
    b = std::clamp(b * blueMultiplier + blueOffset / 255.0, 0.0, 1.0);
    a = std::clamp(a * alphaMultiplier + alphaOffset / 255.0, 0.0, 1.0);
  }

  friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

}  // namespace vec
