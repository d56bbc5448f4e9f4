#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

// Writes 8-bit RGBA pixels (width * height * 4 bytes) as a PNG file.
void writeRgbaPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace fontgen
