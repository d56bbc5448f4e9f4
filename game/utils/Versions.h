#pragma once

namespace game {

// The build's version: a change against the stored one rebuilds the file cache.
struct Versions {
  static constexpr const char* VERSION = "7.0.0.0.0";
};

}  // namespace game
