#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "media/Bands.h"
#include "media/Bitmap.h"
#include "media/ImageLimits.h"
#include "media/ImageResult.h"

namespace media {

// Bitmap to PNG bytes: RGBA, 8 bits per channel, straight alpha. Tuned for
// speed over size (no filtering, low zlib level), since cache files are
// written once and read often. Empty when the bitmap has no pixels (disposed
// or zero-sized), which a PNG cannot hold.
std::vector<uint8_t> encodePng(const Bitmap& bitmap);
// The bitmap at the top left of a width x height image whose rest is
// transparent black, so a mostly empty image is never held whole. Empty
// too when the image is smaller than the bitmap.
std::vector<uint8_t> encodePng(const Bitmap& bitmap, int width, int height);
// A width x height image painted bandRows rows at a time (see
// paintInBands), each band encoded before the next is painted, so the image
// is never held whole. Empty for an image without pixels or when `paint`
// throws.
std::vector<uint8_t> encodePngInBands(int width, int height, int bandRows, const PaintBand& paint);

// PNG bytes to a premultiplied bitmap. Truncated, corrupt or non-PNG input
// and pictures larger than maxImageSide on a side give an error.
ImageResult decodePng(std::span<const uint8_t> bytes);

}  // namespace media
