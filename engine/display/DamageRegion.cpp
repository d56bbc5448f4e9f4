#include "display/DamageRegion.h"

#include <algorithm>
#include <cmath>

namespace gpu {

namespace {
// Two rectangles are drawn as one when their union wastes at most a
// quarter of what they hold, or a few rasteriser tiles' worth of pixels.
constexpr int64_t slackPixels = 64 * 64;

bool worthMerging(const PixelRect& a, int64_t aMade, const PixelRect& b, int64_t bMade) {
  return a.united(b).area() * 4 <= (aMade + bMade) * 5 + slackPixels * 4;
}

int clampToInt(double v) { return static_cast<int>(std::fmin(std::fmax(v, -1e9), 1e9)); }
}  // namespace

PixelRect PixelRect::united(const PixelRect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::intersected(const PixelRect& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void DamageRegion::reset(int width, int height) {
  bounds_ = {0, 0, std::max(width, 0), std::max(height, 0)};
  count_ = 0;
}

void DamageRegion::addAll() {
  count_ = 0;
  if (bounds_.empty()) return;
  rects_[0] = bounds_;
  made_[0] = bounds_.area();
  count_ = 1;
}

void DamageRegion::add(PixelRect rect) {
  rect = rect.intersected(bounds_);
  if (!rect.empty()) merge(rect, rect.area());
}

void DamageRegion::merge(PixelRect rect, int64_t made) {
  // A union may swallow or suit another rectangle, so look again after each.
  for (int i = 0; i < count_;) {
    if (rects_[i].contains(rect)) {
      made_[i] = std::min(made_[i] + made, rects_[i].area());
      return;
    }
    if (rect.contains(rects_[i]) || worthMerging(rects_[i], made_[i], rect, made)) {
      rect = rect.united(rects_[i]);
      made = std::min(made + made_[i], rect.area());
      remove(i);
      i = 0;
      continue;
    }
    ++i;
  }
  if (count_ == maxRects) {
    int best = 0;
    int64_t bestGrowth = 0;
    for (int i = 0; i < count_; ++i) {
      const int64_t growth = rects_[i].united(rect).area() - rects_[i].area() - rect.area();
      if (i == 0 || growth < bestGrowth) {
        best = i;
        bestGrowth = growth;
      }
    }
    rect = rect.united(rects_[best]);
    made = std::min(made + made_[best], rect.area());
    remove(best);
    merge(rect, made);
    return;
  }
  rects_[count_] = rect;
  made_[count_] = made;
  ++count_;
}

void DamageRegion::add(double left, double top, double right, double bottom) {
  if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom)) {
    addAll();
    return;
  }
  // One pixel more on each side: a vertex may snap to the rasteriser's grid.
  add(PixelRect{clampToInt(std::floor(left)) - 1, clampToInt(std::floor(top)) - 1, clampToInt(std::ceil(right)) + 1,
                clampToInt(std::ceil(bottom)) + 1});
}

int64_t DamageRegion::area() const {
  int64_t total = 0;
  for (const PixelRect& r : rects()) total += r.area();
  return total;
}

void DamageRegion::remove(int index) {
  --count_;
  rects_[index] = rects_[count_];
  made_[index] = made_[count_];
}

}  // namespace gpu
