#pragma once

#include "vector/ColorTransform.h"
#include "vector/FilterEffects.h"

namespace vec {

// Runs a colour transform over premultiplied pixels in place.
void applyColorTransform(const ColorTransform& ct, const PixelView& pixels);

}  // namespace vec
