#pragma once

#include <optional>

#include "core/Geometry.h"
#include "media/Bitmap.h"

namespace media {

// The smallest whole-pixel rectangle holding every pixel that is not fully
// transparent; none when the bitmap shows nothing.
std::optional<core::Rect> visibleBounds(const Bitmap& bitmap);

}  // namespace media
