// Renders art symbols headless to PNG files, for looking at the art and the
// classic display without a window:
//   vectordemo <art directory> <output directory> <scale> [symbol[@frame]]...
// Without symbols it renders every symbol of the directory, each on every frame.
#include <cstdio>
#include <fstream>
#include <string>

#include "media/Png.h"
#include "vector/Draw.h"
#include "vector/Library.h"

namespace {

bool writePng(const media::Bitmap& bitmap, const std::filesystem::path& file) {
  const auto bytes = media::encodePng(bitmap);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream state covers a failed open as well as a failed write.
  return static_cast<bool>(out);
}

// Draws one frame, or every frame when frame is 0 or less, each to its own PNG. An unknown symbol
// or failed write returns false; files already written stay.
bool render(vec::Library& library, const std::string& symbol, int frame, double scale,
            const std::filesystem::path& outDir) {
  const auto clip = library.create(symbol);
  if (!clip) {
    std::fprintf(stderr, "%s\n", library.error().c_str());
    return false;
  }
  const int last = frame > 0 ? frame : clip->totalFrames();
  for (int f = frame > 0 ? frame : 1; f <= last; ++f) {
    clip->gotoAndStop(f);
    const vec::Rect b = clip->getBounds(clip.get());
    // A frame with nothing to show is skipped and does not count as a failure.
    if (b.isEmpty()) continue;
    media::Bitmap target(b.width * scale + 2, b.height * scale + 2, true, 0);
    // Moves the bounds' corner to the origin before scaling, so b.x and b.y stay in symbol units:
    // with b.x = -5 and scale 2, a point at 5 lands at 20.
    const vec::Matrix m = vec::Matrix::translation(-b.x, -b.y).then(vec::Matrix::scaling(scale, scale));
    vec::draw(target, *clip, &m, nullptr, true);
    std::string stem = symbol;
    if (clip->totalFrames() > 1) stem.append("_").append(std::to_string(f));
    const auto file = outDir / (stem + ".png");
    if (!writePng(target, file)) return false;
    std::printf("%s  %d x %d  bounds %.1f %.1f %.1f %.1f\n", file.c_str(), target.width(), target.height(), b.x, b.y,
                b.width, b.height);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: vectordemo <art directory> <output directory> <scale> [symbol[@frame]]...\n");
    return 2;
  }
  vec::Library library(argv[1]);
  const std::filesystem::path outDir = argv[2];
  const double scale = std::stod(argv[3]);
  std::filesystem::create_directories(outDir);
  bool ok = true;
  if (argc == 4) {
    // render comes first in the && so that one failure does not stop the remaining symbols.
    for (const auto& s : library.symbols()) ok = render(library, s, 0, scale, outDir) && ok;
  }
  for (int i = 4; i < argc; ++i) {
    std::string arg = argv[i];
    int frame = 0;
    // gear@3 gives symbol gear and frame 3; without @ the frame stays 0, which means all frames.
    if (const auto at = arg.find('@'); at != std::string::npos) {
      frame = std::stoi(arg.substr(at + 1));
      arg.resize(at);
    }
    ok = render(library, arg, frame, scale, outDir) && ok;
  }
  return ok ? 0 : 1;
}
