/*
 * Measures the file by seeking to its end, then reads it in one call into a buffer of that size.
 */
#include "media/FileBytes.h"

#include <fstream>
#include <new>

namespace media {

std::optional<std::vector<uint8_t>> readFileBytes(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  // With ec given, a failed status query returns false instead of throwing, and is reported as a
  // missing file.
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no such file: " + file.string();
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return std::nullopt;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  in.seekg(0, std::ios::beg);
  try {
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    // An empty file skips the read and returns an empty vector, which is distinct from none.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
      error = "cannot read " + file.string();
      return std::nullopt;
    }
    return bytes;
  } catch (const std::bad_alloc&) {
    error = "too large to read: " + file.string();
    return std::nullopt;
  }
}

}  // namespace media
