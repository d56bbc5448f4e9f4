#pragma once

#include <functional>
#include <span>

#include "core/Geometry.h"
#include "media/Bitmap.h"
#include "vector/DisplayObject.h"

namespace vec {

// A band of an area and its pixels (the band's size), lent for the call.
using BandSink = std::function<void(const core::Rect& band, const media::Bitmap& pixels)>;

// Draws `area` (whole pixels) of what drawArea() draws of `source`, in bands
// of `bandRows` rows from its top, handing each to `sink` in order. While
// one band is with the sink, the next is drawn on other threads, so only two
// bands' pixels exist at once however large the area. The sink must not
// change `source` or anything under it.
void drawInBands(const DisplayObject& source, const core::Rect& area, int bandRows,
                 std::span<const DisplayObject* const> alphaLeftOut, const BandSink& sink);

}  // namespace vec
