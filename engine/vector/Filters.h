#pragma once

#include <cstdint>
#include <variant>
#include <vector>

namespace vec {

// Filter sizes are pixels of the rendered bitmap: ancestors' scales never
// change them. blurX/blurY are box widths; quality is the number of passes.
struct BlurFilter {
  double blurX = 4, blurY = 4;
  int quality = 1;
  friend bool operator==(const BlurFilter&, const BlurFilter&) = default;
};

struct GlowFilter {
  uint32_t color = 0xFF0000;  // RGB
  double alpha = 1;
  double blurX = 6, blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
  friend bool operator==(const GlowFilter&, const GlowFilter&) = default;
};

struct DropShadowFilter {
  double distance = 4;
  double angle = 45;  // degrees, clockwise from the x axis
  uint32_t color = 0x000000;
  double alpha = 1;
  double blurX = 4, blurY = 4;
  double strength = 1;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
  bool hideObject = false;
  friend bool operator==(const DropShadowFilter&, const DropShadowFilter&) = default;
};

using Filter = std::variant<BlurFilter, GlowFilter, DropShadowFilter>;
using FilterList = std::vector<Filter>;

}  // namespace vec
