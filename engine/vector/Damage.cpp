/*
 * Collects changed areas as a short list of whole-pixel rectangles until take() hands them over.
 * add() snaps an area outwards to the grain, cuts it to the surface and absorbs the stored
 * rectangles it meets, so between calls no two stored ones touch.
 */
#include "vector/Damage.h"

#include <algorithm>
#include <cmath>

namespace vec {
namespace {

// Inclusive, so rectangles that share only an edge or a corner merge too.
bool meet(const core::Rect& a, const core::Rect& b) {
  return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

core::Rect united(const core::Rect& a, const core::Rect& b) {
  const double l = std::min(a.x, b.x), t = std::min(a.y, b.y);
  return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

}  // namespace

void Damage::add(const core::Rect& area) {
  // NaN fails every comparison, so it ends as an empty rectangle.
  const auto clampTo = [](double v, int limit) { return v > 0 ? std::min(v, static_cast<double>(limit)) : 0.0; };
  const double g = grain_;
  const auto down = [g](double v) { return std::floor(v / g) * g; };
  const auto up = [g](double v) { return std::ceil(v / g) * g; };
  // With grain 16, x from 20 to 40 grows to 16 to 48; on a surface 45 wide the right side stops at
  // 45.
  const double x0 = clampTo(down(area.x), width_), y0 = clampTo(down(area.y), height_);
  const double x1 = clampTo(up(area.right()), width_), y1 = clampTo(up(area.bottom()), height_);
  if (!(x1 > x0 && y1 > y0)) return;
  core::Rect r{x0, y0, x1 - x0, y1 - y0};
  for (auto it = rects_.begin(); it != rects_.end();) {
    if (meet(*it, r)) {
      r = united(*it, r);
      rects_.erase(it);
      it = rects_.begin();  // the grown rectangle may now meet one already passed
    } else {
      ++it;
    }
  }
  rects_.push_back(r);
  if (rects_.size() > kMaxRects) {
    core::Rect all = rects_.front();
    for (const auto& other : rects_) all = united(all, other);
    rects_ = {all};
  }
}

std::vector<core::Rect> Damage::take() {
  std::vector<core::Rect> out;
  out.swap(rects_);
  return out;
}

}  // namespace vec
