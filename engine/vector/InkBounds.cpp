/*
 * Computes the rectangle a display object's drawing can touch, so that filters and strokes are not
 * cut off. One walk goes down through the drawn children, and another goes up through the
 * ancestors to find the matrix and filter reach.
 */
#include "vector/InkBounds.h"

#include "vector/Bounds.h"
#include "vector/Sprite.h"

namespace vec {

FilterReach reachOf(const FilterList& filters) {
  FilterReach reach;
  for (const Filter& f : filters) reach += filterReach(f);
  return reach;
}

core::Rect grow(const core::Rect& r, const FilterReach& reach) {
  return {r.x - reach.left, r.y - reach.top, r.width + reach.left + reach.right, r.height + reach.top + reach.bottom};
}

std::optional<core::Rect> inkUnder(const DisplayObject& object, const core::Matrix& m) {
  std::optional<core::Rect> result;
  if (const auto own = object.inkBounds()) unite(result, m.transformRect(*own));
  if (const auto* list = object.children()) {
    for (const auto& child : *list) {
      if (!child->visible() || child->isMask()) continue;
      // Filter sizes are target pixels, so the reach is added after the transform. A one-pass blur
      // of width 4 turns ink from x 10 to 30 into 8 to 32 at whatever scale.
      if (const auto b = inkUnder(*child, child->localMatrix().then(m))) unite(result, grow(*b, reachOf(child->filters())));
    }
  }
  return result;
}

std::optional<core::Rect> inkOnRoot(const DisplayObject& object) {
  core::Matrix m;
  FilterReach reach;
  // The loop stops before the root, whose own matrix, filters and visibility therefore do not
  // count.
  for (const DisplayObject* o = &object; o->parent(); o = o->parent()) {
    if (!o->visible() || o->isMask()) return std::nullopt;
    m = m.then(o->localMatrix());
    reach += reachOf(o->filters());
  }
  const auto ink = inkUnder(object, m);
  if (!ink) return std::nullopt;
  return grow(*ink, reach);
}

}  // namespace vec
