#pragma once

#include <cstdint>
#include <span>

#include "media/ImageLimits.h"
#include "media/ImageResult.h"

namespace media {

// JPEG bytes to an opaque bitmap. Corrupt or truncated input, CMYK pictures
// and pictures larger than maxImageSide on a side give an error.
ImageResult decodeJpeg(std::span<const uint8_t> bytes);

}  // namespace media
