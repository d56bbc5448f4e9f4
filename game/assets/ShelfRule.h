#pragma once

#include <optional>

#include "core/Geometry.h"

namespace game {

// Rows of items, left to right, on a square of side `limit`, with a
// one-pixel gap right of every item and below every row. The paging step
// and the last-page test of the in-memory pages use it.
class ShelfRule {
 public:
  explicit ShelfRule(double limit) : limit_(limit) {}

  // Where the next item of that size goes, or none when it does not fit;
  // an item that does not fit leaves the rule as it was.
  std::optional<core::Point> place(double width, double height);
  bool empty() const { return placed_ == 0; }

  // The size the builder will give an object: its displayed size taken up
  // to whole pixels, at least one.
  static double wholePixels(double size);

 private:
  double limit_;
  double x_ = 0, y_ = 0, rowHeight_ = 0;
  int placed_ = 0;
};

}  // namespace game
