#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "media/ImageResult.h"

namespace media {

// A PNG or JPEG picture, told apart by its signature rather than its name.
ImageResult decodeImage(std::span<const uint8_t> bytes);
ImageResult loadImageFile(const std::filesystem::path& file);

}  // namespace media
