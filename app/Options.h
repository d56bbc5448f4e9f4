#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
  std::optional<std::pair<int, int>> device;  // --device WxH
  std::optional<std::string> dataDir;         // --data DIR
  uint64_t frames = 0;                        // --frames N; 0 runs until closed
  bool help = false;
};

// Parses the command line; throws std::invalid_argument with a message for the user.
Options parseOptions(int argc, char** argv);
const char* usage();

}  // namespace app
