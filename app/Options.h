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
  bool help = false;
};

// Parses the command line; throws std::invalid_argument with a message for the user.
Options parseOptions(int argc, char** argv);
const char* usage();

}  // namespace app
