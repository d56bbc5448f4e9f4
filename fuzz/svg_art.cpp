// An art symbol file: read into a clip, then every frame of it drawn, as the
// game shows art. The packaged art sits beside it, so that uses of other
// symbols and pictures resolve.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "FuzzDir.h"
#include "media/Bitmap.h"
#include "vector/Draw.h"
#include "vector/Library.h"
#include "vector/MovieClip.h"

namespace {

const std::filesystem::path& artDirectory() {
  static const std::filesystem::path dir = [] {
    const std::filesystem::path art = std::filesystem::path(MOSSBANK_SOURCE_ASSETS) / "art";
    for (const auto& entry : std::filesystem::directory_iterator(art))
      std::filesystem::create_symlink(entry.path(), fuzzDirectory() / entry.path().filename());
    return fuzzDirectory();
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  writeFile(artDirectory() / "Fuzzed.svg", data, size);
  vec::Library library(artDirectory(), std::filesystem::path(MOSSBANK_SOURCE_ASSETS) / "fonts");
  const vec::MovieClipPtr clip = library.create("Fuzzed");
  if (!clip) return 0;
  // The design screen at an eighth of its size.
  media::Bitmap target(256, 192, true, 0);
  const core::Matrix scale = core::Matrix::scaling(0.125, 0.125);
  for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
    clip->gotoAndStop(frame);
    clip->getBounds(nullptr);
    vec::draw(target, *clip, &scale);
  }
  return 0;
}
