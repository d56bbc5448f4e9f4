#pragma once

#include <vector>

#include "core/Geometry.h"

namespace vec {

// The parts of a surface that must be redrawn: a few whole-pixel rectangles
// inside it. Rectangles that meet merge; past a handful, all merge into one.
class Damage {
 public:
  Damage(int width, int height) : width_(width), height_(height) {}

  // Grown to whole pixels and cut to the surface.
  void add(const core::Rect& area);
  void addEverything() { add({0, 0, static_cast<double>(width_), static_cast<double>(height_)}); }
  // Hands the rectangles over and starts empty again.
  std::vector<core::Rect> take();

  static constexpr std::size_t kMaxRects = 4;

 private:
  int width_, height_;
  std::vector<core::Rect> rects_;
};

}  // namespace vec
