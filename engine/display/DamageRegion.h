#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace gpu {

// A rectangle of whole pixels, [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  int64_t area() const { return empty() ? 0 : int64_t{x1 - x0} * (y1 - y0); }
  PixelRect united(const PixelRect& o) const;
  PixelRect intersected(const PixelRect& o) const;
  bool contains(const PixelRect& o) const { return x0 <= o.x0 && y0 <= o.y0 && x1 >= o.x1 && y1 >= o.y1; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The parts of a target that must be drawn again, kept as a few
// rectangles: each costs a pass over the whole frame's draw list, so
// neighbours merge when their union is not much larger than what they were
// made of, and past the limit the two that grow least are merged. Never
// allocates.
class DamageRegion {
 public:
  static constexpr int maxRects = 12;

  // Empties the region and sets the target it is clipped to.
  void reset(int width, int height);
  void addAll();
  void add(PixelRect rect);
  // The whole pixels a shape with these bounds may touch.
  void add(double left, double top, double right, double bottom);

  bool empty() const { return count_ == 0; }
  bool whole() const { return count_ == 1 && rects_[0] == bounds_; }
  std::span<const PixelRect> rects() const { return {rects_.data(), static_cast<std::size_t>(count_)}; }
  // Pixels covered, counting twice where rectangles overlap.
  int64_t area() const;

 private:
  void remove(int index);
  void merge(PixelRect rect, int64_t made);

  PixelRect bounds_;
  std::array<PixelRect, maxRects> rects_{};
  // Per rectangle, the area of what was added to it: its union with
  // another is judged by what it holds, not by what merging already wasted.
  std::array<int64_t, maxRects> made_{};
  int count_ = 0;
};

}  // namespace gpu
