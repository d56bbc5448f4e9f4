/*
 * Turns an OGG Vorbis file into interleaved 16-bit samples, or only measures its playing time. The
 * decode sizes its buffer from the declared length, fills it piece by piece and trims it to what
 * arrived. The two entry points share no state.
 */
#include "media/OggPcm.h"

#include <SDL_endian.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <memory>

namespace media {

std::optional<OggPcm> OggPcm::decode(const std::filesystem::path& file, std::string& error) {
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) {
    error = file.filename().string() + ": not an OGG Vorbis file";
    return std::nullopt;
  }
  // Made only once the open has succeeded, so every return below closes the file.
  const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&vf, &ov_clear);
  const vorbis_info* info = ov_info(&vf, -1);
  const ogg_int64_t frames = ov_pcm_total(&vf, -1);
  // A sane song is minutes long; the limit keeps a lying header from asking for gigabytes.
  constexpr ogg_int64_t kMostFrames = ogg_int64_t{48000} * 60 * 30;
  if (!info || info->channels < 1 || info->channels > 8 || frames < 0 || frames > kMostFrames) {
    error = file.filename().string() + ": no usable length or channel count";
    return std::nullopt;
  }
  OggPcm pcm;
  pcm.rate = static_cast<int>(info->rate);
  pcm.channels = info->channels;
  // A frame holds one sample per channel: 44100 stereo frames make 88200 samples, or 176400 bytes.
  pcm.samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(pcm.channels));

  const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  char* out = reinterpret_cast<char*>(pcm.samples.data());
  const std::size_t bytes = pcm.samples.size() * sizeof(int16_t);
  std::size_t at = 0;
  int section = 0;
  while (at < bytes) {
    // At most 65536 bytes and never more than the buffer has left. ov_read may give less, so `at`
    // moves by what came.
    const int want = static_cast<int>(std::min<std::size_t>(bytes - at, 1 << 16));
    const long got = ov_read(&vf, out + at, want, bigEndian, 2, 1, &section);
    if (got == OV_HOLE) continue;  // a gap in the data; decoding goes on after it
    if (got < 0) {
      error = file.filename().string() + ": damaged audio data";
      return std::nullopt;
    }
    if (got == 0) break;
    // Chained streams can differ per section, and the result has room for just one rate and
    // channel count.
    const vorbis_info* now = ov_info(&vf, section);
    if (!now || now->channels != pcm.channels || now->rate != pcm.rate) {
      error = file.filename().string() + ": the stream changes its rate or channels";
      return std::nullopt;
    }
    at += static_cast<std::size_t>(got);
  }
  // A file ending early keeps what it gave.
  pcm.samples.resize(at / sizeof(int16_t));
  return pcm;
}

std::optional<double> OggPcm::seconds(const std::filesystem::path& file) {
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return std::nullopt;
  const double total = ov_time_total(&vf, -1);
  ov_clear(&vf);
  // A negative total is an error code, not a length.
  if (total < 0) return std::nullopt;
  return total;
}

}  // namespace media
