#pragma once

namespace game {

// The build's version: a change against the stored one rebuilds the file cache. Raise it
// whenever art that start-up rasterises into cached atlases or the background changes.
struct Versions {
  static constexpr const char* VERSION = "7.0.0.0.1";
};

}  // namespace game
