/*
 * Chooses a decoder by the leading bytes; loadImageFile reads the whole file into memory first and
 * then goes the same way.
 */
#include "media/ImageFile.h"

#include <algorithm>
#include <array>

#include "media/FileBytes.h"
#include "media/Jpeg.h"
#include "media/Png.h"

namespace media {

namespace {
constexpr std::array<uint8_t, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<uint8_t, 3> jpegSignature{0xFF, 0xD8, 0xFF};

bool startsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> prefix) {
  // The size test comes first, since std::equal would otherwise run past the end of input shorter
  // than the prefix.
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}
}  // namespace

ImageResult decodeImage(std::span<const uint8_t> bytes, double leastScale) {
  if (startsWith(bytes, pngSignature)) return decodePng(bytes);
  if (startsWith(bytes, jpegSignature)) return decodeJpeg(bytes, leastScale);
  return ImageResult::failure("not a PNG or JPEG picture");
}

ImageResult loadImageFile(const std::filesystem::path& file, double leastScale) {
  std::string error;
  const auto bytes = readFileBytes(file, error);
  if (!bytes) return ImageResult::failure(error);
  ImageResult result = decodeImage(*bytes, leastScale);
  // Read errors returned above already name the file, so only decoding errors gain the prefix
  // here.
  if (!result) result.error = file.filename().string() + ": " + result.error;
  return result;
}

}  // namespace media
