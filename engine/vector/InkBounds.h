#pragma once

#include <optional>

#include "core/Geometry.h"
#include "vector/DisplayObject.h"
#include "vector/FilterEffects.h"

namespace vec {

// The reach of every filter in the list, added up.
FilterReach reachOf(const FilterList& filters);
core::Rect grow(const core::Rect& r, const FilterReach& reach);

// Where drawing `object` under `m` may put pixels: the ink of its content
// and of every child that is drawn, with the children's filter reach. The
// object's own filters are left out; none when nothing would be painted.
std::optional<core::Rect> inkUnder(const DisplayObject& object, const core::Matrix& m);

// Where `object` shows when its root is drawn in its own coordinates: its
// ink with its own and its ancestors' filter reach; none when it or an
// ancestor is hidden or a mask.
std::optional<core::Rect> inkOnRoot(const DisplayObject& object);

}  // namespace vec
