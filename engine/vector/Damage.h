#pragma once

#include <vector>

#include "core/Geometry.h"

namespace vec {

// The parts of a surface that must be redrawn: a few whole-pixel rectangles
// inside it. Rectangles that meet merge; past a handful, all merge into one.
// With a grain above 1, each is grown to whole squares of that many pixels
// from the top-left, for whoever keeps the surface in tiles of that size.
class Damage {
 public:
  Damage(int width, int height, int grain = 1) : width_(width), height_(height), grain_(grain > 1 ? grain : 1) {}

  // Grown to whole pixels (whole grains) and cut to the surface.
  void add(const core::Rect& area);
  void addEverything() { add({0, 0, static_cast<double>(width_), static_cast<double>(height_)}); }
  // Hands the rectangles over and starts empty again.
  std::vector<core::Rect> take();

  static constexpr std::size_t kMaxRects = 4;

 private:
  int width_, height_;
  int grain_;
  std::vector<core::Rect> rects_;
};

}  // namespace vec
