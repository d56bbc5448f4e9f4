#pragma once

#include <cstdint>
#include <span>

#include "media/ImageLimits.h"
#include "media/ImageResult.h"

namespace media {

// JPEG bytes to an opaque bitmap. Corrupt or truncated input, CMYK pictures
// and pictures larger than maxImageSide on a side give an error.
//
// A picture that will only be shown at `leastScale` of its size or smaller
// decodes straight to the smallest of the decoder's scales (eighths) that is
// at least that: the shrinking happens in the transform, which costs less
// time and memory than decoding whole and filters as well as any resampling.
// The result's `scale` tells which; the size limits apply to the stored size.
ImageResult decodeJpeg(std::span<const uint8_t> bytes, double leastScale = 1);

}  // namespace media
