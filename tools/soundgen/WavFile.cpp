/*
 * Builds a whole WAV file in memory, a 44-byte header followed by interleaved left and right
 * samples, then writes it in a single call. The byte counts go into the header before any sample
 * is appended, so they must match the loop.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace soundgen {

namespace {

void put(std::vector<char>& out, std::uint32_t value, int bytes) {
  // Least significant byte first: 44100 in four bytes becomes 44 AC 00 00.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

std::int16_t toPcm(float sample) {
  return static_cast<std::int16_t>(std::lround(std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767.0));
}

}  // namespace

void writeWav(const std::string& path, const Track& track) {
  const auto frames = static_cast<std::uint32_t>(track.frames());
  const std::uint32_t dataBytes = frames * 4;
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out the first 8 bytes, hence 36 rather than 44.
  put(out, 36 + dataBytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, 2, 2);  // channels
  put(out, sampleRate, 4);
  put(out, sampleRate * 4, 4);
  put(out, 4, 2);
  put(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put(out, dataBytes, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    put(out, static_cast<std::uint16_t>(toPcm(track.left()[i])), 2);
    put(out, static_cast<std::uint16_t>(toPcm(track.right()[i])), 2);
  }
  std::ofstream file(path, std::ios::binary);
  if (!file.write(out.data(), static_cast<std::streamsize>(out.size()))) throw std::runtime_error("cannot write " + path);
}

}  // namespace soundgen
