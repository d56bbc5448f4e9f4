/*
 * Works out each position on copies of the row state and writes them back only once the item is
 * known to fit.
 */
#include "game/assets/ShelfRule.h"

#include <algorithm>
#include <cmath>

namespace game {

std::optional<core::Point> ShelfRule::place(double width, double height) {
  double x = x_, y = y_, rowHeight = rowHeight_;
  if (x + width > limit_) {
    x = 0;
    y += rowHeight;
    rowHeight = 0;
  }
  if (height + 1 > rowHeight) rowHeight = height + 1;
  // With limit 64, a first item 63 high needs a row of 64 and is refused; 62 fits.
  if (y + rowHeight >= limit_) return std::nullopt;
  x_ = x + width + 1;
  y_ = y;
  rowHeight_ = rowHeight;
  ++placed_;
  return core::Point{x, y};
}

double ShelfRule::wholePixels(double size) { return std::max(1.0, std::ceil(size)); }

}  // namespace game
