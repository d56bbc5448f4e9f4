#pragma once

#include <optional>
#include <vector>

namespace fontgen {

struct Size {
  int width = 0;
  int height = 0;
};

struct Placement {
  int x = 0;
  int y = 0;
};

struct PackedPage {
  Size page;
  std::vector<Placement> places;  // in the order of the packed sizes
};

// Packs boxes bottom-left on a skyline, tallest first, keeping `gap` empty
// pixels around each one, and picks the smallest power-of-two page up to
// `maxSide` that holds them all. Nothing when they do not fit one page.
std::optional<PackedPage> packSkyline(const std::vector<Size>& boxes, int gap, int maxSide);

}  // namespace fontgen
