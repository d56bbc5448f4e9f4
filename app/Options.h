#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
  std::optional<std::pair<int, int>> device;  // --device WxH
  std::optional<std::string> dataDir;         // --data DIR
  uint64_t frames = 0;                        // --frames N; 0 runs until closed
  std::optional<std::string> png;             // --png FILE: the last frame, written at exit
  std::optional<std::string> arch;            // --arch NAME: the processor architecture reported
  bool fixedStep = false;                     // --fixed-step: 1/60 s a frame, unpaced
  bool autoplay = false;                      // --autoplay: a robot plays the whole game, then exits
  bool fullscreen = false;
  std::optional<std::string> stats;  // --stats FILE: the game's own figures, a line a frame                    // --fullscreen: the whole screen instead of a window
  bool help = false;
};

// The ranges the numbers of the options must lie in.
constexpr int MIN_DEVICE_SIDE = 320;
constexpr int MAX_DEVICE_SIDE = 8192;
constexpr uint64_t MAX_FRAMES = 1000000;

// Parses the command line; throws std::invalid_argument with a message for the user.
Options parseOptions(int argc, char** argv);
const char* usage();
// Why the picture could not be written to that path (no such directory, no
// right to write, a directory), or nothing when it can. A file already there
// is left as it was; none is left behind.
std::optional<std::string> pngPathProblem(const std::string& path);

}  // namespace app
