#include "Options.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace app {

namespace {
int parsePositive(std::string_view text, const char* what) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9' || value > 100000) throw std::invalid_argument(std::string("bad ") + what);
    value = value * 10 + (c - '0');
  }
  if (text.empty() || value <= 0) throw std::invalid_argument(std::string("bad ") + what);
  return value;
}
}  // namespace

const char* usage() {
  return "usage: mossbank [--device WxH] [--data DIR] [--frames N] [--png FILE] [--arch NAME] [--fixed-step] [--autoplay] [--help]\n"
         "  --device WxH  pretend a phone or tablet with a WxH screen (window of that size)\n"
         "  --data DIR    keep saved progress and the cache in DIR\n"
         "  --frames N    stop after N frames\n"
         "  --png FILE    write the last frame shown to FILE at exit\n"
         "  --arch NAME   report NAME as the processor architecture (\"ARM\" enables the back key)\n"
         "  --fixed-step  advance the game's clock 1/60 s a frame and run frames unpaced\n"
         "  --autoplay    play the whole game with synthetic touches, then exit (0 when the end is reached)\n"
         "Keys: Escape is the back key and F10 the exit key where the device is \"ARM\".\n";
}

Options parseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> std::string_view {
      if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " needs a value");
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--device") {
      const std::string_view v = value();
      const auto x = v.find('x');
      if (x == std::string_view::npos) throw std::invalid_argument("bad --device, expected WxH");
      o.device = {parsePositive(v.substr(0, x), "--device width"), parsePositive(v.substr(x + 1), "--device height")};
    } else if (arg == "--data") {
      o.dataDir = std::string(value());
    } else if (arg == "--png") {
      o.png = std::string(value());
    } else if (arg == "--arch") {
      o.arch = std::string(value());
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--fixed-step") {
      o.fixedStep = true;
    } else if (arg == "--frames") {
      o.frames = static_cast<uint64_t>(parsePositive(value(), "--frames"));
    } else {
      throw std::invalid_argument("unknown option " + std::string(arg));
    }
  }
  return o;
}

}  // namespace app
