#pragma once

#include <cstdint>

#include "vector/Filters.h"

namespace vec {

// Premultiplied ARGB pixels in cairo's layout; stride in bytes.
struct PixelView {
  uint32_t* data;
  int width;
  int height;
  int strideBytes;
  uint32_t* row(int y) const { return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(data) + static_cast<long>(y) * strideBytes); }
};

// How far a filter's effect reaches beyond the object's pixels, per side.
struct FilterReach {
  int left = 0, top = 0, right = 0, bottom = 0;
  FilterReach& operator+=(const FilterReach& o) {
    left += o.left; top += o.top; right += o.right; bottom += o.bottom;
    return *this;
  }
};

FilterReach filterReach(const Filter& filter);

// Runs the filter over the pixels in place. The view must already hold the
// room the effect reaches into (see filterReach); what falls outside is cut.
void applyFilter(const Filter& filter, const PixelView& pixels);

}  // namespace vec
