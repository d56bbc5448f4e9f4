#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "media/ImageResult.h"

namespace media {

// A PNG or JPEG picture, told apart by its signature rather than its name.
// A JPEG may decode smaller, down to `leastScale` (see decodeJpeg); a PNG
// always decodes whole.
ImageResult decodeImage(std::span<const uint8_t> bytes, double leastScale = 1);
ImageResult loadImageFile(const std::filesystem::path& file, double leastScale = 1);

}  // namespace media
