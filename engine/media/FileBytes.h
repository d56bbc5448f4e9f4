#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace media {

// The whole content of a regular file, or none with the reason in error.
std::optional<std::vector<uint8_t>> readFileBytes(const std::filesystem::path& file, std::string& error);

}  // namespace media
