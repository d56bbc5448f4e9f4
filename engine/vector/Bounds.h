#pragma once

#include <algorithm>
#include <optional>

#include "core/Geometry.h"

namespace vec {

// Grows `into` to cover `r`; an empty `into` becomes `r`.
inline void unite(std::optional<core::Rect>& into, const core::Rect& r) {
  if (!into) {
    into = r;
    return;
  }
  const double l = std::min(into->x, r.x), t = std::min(into->y, r.y);
  const double rr = std::max(into->right(), r.right()), bb = std::max(into->bottom(), r.bottom());
  into = core::Rect{l, t, rr - l, bb - t};
}

}  // namespace vec
