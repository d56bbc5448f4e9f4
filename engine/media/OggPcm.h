#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace media {

// An OGG Vorbis file decoded whole to interleaved signed 16-bit samples in
// the machine's byte order. The buffer is sized from the file's own length
// before decoding, so a clip never needs the second, growing copy a decoder
// that does not know the length makes on its way.
struct OggPcm {
  int rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;

  // None, with the reason in error, when the file cannot be read or decoded
  // or changes its rate or channels part way through.
  static std::optional<OggPcm> decode(const std::filesystem::path& file, std::string& error);
  // How long the file plays, from its headers and last page alone; none when
  // it cannot be read as OGG Vorbis.
  static std::optional<double> seconds(const std::filesystem::path& file);
};

}  // namespace media
