#pragma once

#include <string>

#include "vector/Library.h"
#include "vector/MovieClip.h"

namespace game {

// The packaged art of the classic display: assets/art/<Symbol>.svg, with the
// embedded fonts of assets/fonts.
class ClassicArt {
 public:
  ClassicArt() = delete;

  static vec::Library& library();
  // A new instance of the symbol. Throws std::runtime_error naming the file
  // and the fault when the art is missing or cannot be read.
  static vec::MovieClipPtr create(const std::string& symbol);
};

}  // namespace game
