/*
 * Turns the command line into an Options value and holds the text that explains it to the user.
 * Parsing stops at the first mistake by throwing a message fit to print, so a caller gets either a
 * complete set of options or none. The check of the picture's path stands apart, because it
 * touches the disk while parsing does not.
 */
#include "Options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace app {

namespace {

// A whole number from min to max, else the message says the range.
uint64_t parseNumber(std::string_view text, uint64_t min, uint64_t max, const std::string& what) {
  uint64_t value = 0;
  bool valid = !text.empty();
  for (char c : text) {
    // Testing the value before another digit is added keeps it from overflowing: it is at most max
    // when multiplied by ten. With max 8192, "81920" passes the loop and fails the range test
    // below, while "819200" stops here at its sixth digit. Signs and spaces are refused, leading
    // zeros accepted.
    if (c < '0' || c > '9' || value > max) {
      valid = false;
      break;
    }
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (!valid || value < min || value > max)
    throw std::invalid_argument(what + " must be a whole number from " + std::to_string(min) + " to " +
                                std::to_string(max) + ", not \"" + std::string(text) + "\"");
  return value;
}

// The upper bound is far below what an int holds, so the cast loses nothing.
int deviceSide(std::string_view text, const char* side) {
  return static_cast<int>(parseNumber(text, MIN_DEVICE_SIDE, MAX_DEVICE_SIDE, std::string("--device ") + side));
}

}  // namespace

const char* usage() {
  return "usage: mossbank [--fullscreen] [--device WxH] [--data DIR] [--frames N] [--png FILE] [--arch NAME]\n"
         "                [--fixed-step] [--autoplay] [--stats FILE] [--help]\n"
         "  --fullscreen  fill the whole screen instead of opening a window\n"
         "  --device WxH  pretend a phone or tablet with a WxH screen, W and H from 320 to 8192\n"
         "                (the window takes that size)\n"
         "  --data DIR    keep saved progress and the picture cache in DIR\n"
         "                (default: $XDG_DATA_HOME/mossbank or ~/.local/share/mossbank)\n"
         "  --frames N    stop after N frames, N from 1 to 1000000\n"
         "  --png FILE    write the last frame shown to FILE at exit\n"
         "  --arch NAME   report NAME as the processor architecture (\"ARM\" enables the back key)\n"
         "  --fixed-step  advance the game's clock 1/60 s a frame and run frames unpaced\n"
         "                (no faster than real time while files load on other threads)\n"
         "  --autoplay    play the whole game with synthetic touches, then exit (0 when the end is reached)\n"
         "  --stats FILE  write the game's own figures to FILE: a line a frame,\n"
         "                \"frame N SCREEN CPU_MS DRAW_CALLS UPLOADS\" (CPU_MS: the main thread's CPU\n"
         "                time for the frame's work, presenting left out; UPLOADS: textures sent\n"
         "                that frame), and a line a screen load or switch, \"load WHAT MS\",\n"
         "                each followed by \"memory WHAT KB\", the resident memory just then\n"
         "Play with the mouse or by touch. To quit, close the window (Alt+F4 in full screen).\n"
         "Escape is the back key and F10 the exit key only where the device is \"ARM\".\n"
         "MOSSBANK_ASSETS names the assets directory when it is not beside the program.\n";
}

std::optional<std::string> pngPathProblem(const std::string& path) {
  namespace fs = std::filesystem;
  // With an error code passed in, the filesystem calls report failure through their result instead
  // of throwing.
  std::error_code ec;
  const fs::path file(path);
  if (fs::is_directory(file, ec)) return path + " is a directory";
  fs::path dir = file.parent_path();
  // A bare name such as "shot.png" has no parent path and means the current directory.
  if (dir.empty()) dir = ".";
  if (!fs::is_directory(dir, ec)) return "no directory " + dir.string();
  // Opened for appending, so that a picture already there is kept; one made by the test is removed.
  const bool existed = fs::exists(file, ec);
  // Opening creates a missing file, which is why its existence is recorded beforehand.
  std::FILE* probe = std::fopen(path.c_str(), "ab");
  if (!probe) return "cannot write " + path + ": " + std::strerror(errno);
  std::fclose(probe);
  if (!existed) fs::remove(file, ec);
  return std::nullopt;
}

Options parseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> std::string_view {
      if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " needs a value");
      // Moving i here makes the loop skip the value. Whatever follows is taken as it stands, even
      // if it looks like an option, so "--png --help" names a file.
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a mistake later in the line is still reported instead of
      // the help.
      o.help = true;
    } else if (arg == "--device") {
      const std::string_view v = value();
      const auto x = v.find('x');
      if (x == std::string_view::npos) throw std::invalid_argument("--device needs WxH, such as 1920x1080");
      // The split is at the first x: "1920x1080" gives "1920" and "1080", while "400x500x600"
      // leaves "500x600" as the height, which is refused for its x. The braces evaluate left to
      // right, so a bad width is reported before a bad height.
      o.device = {deviceSide(v.substr(0, x), "width"), deviceSide(v.substr(x + 1), "height")};
    } else if (arg == "--data") {
      o.dataDir = std::string(value());
    } else if (arg == "--stats") {
      o.stats = std::string(value());
    } else if (arg == "--png") {
      o.png = std::string(value());
    } else if (arg == "--arch") {
      o.arch = std::string(value());
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--fixed-step") {
      o.fixedStep = true;
    } else if (arg == "--frames") {
      o.frames = parseNumber(value(), 1, MAX_FRAMES, "--frames");
    } else {
      throw std::invalid_argument("unknown option " + std::string(arg));
    }
  }
  // Tested after the loop, so that the order of the two options does not matter.
  if (o.fullscreen && o.device) throw std::invalid_argument("--fullscreen and --device exclude each other");
  return o;
}

}  // namespace app
