#pragma once

#include <vector>

#include "display/Sprite.h"
#include "display/Texture.h"

namespace vec {
class Sprite;
}

namespace game {

// The HUD time bar: grass blades laid left to right, never reaching the
// bar's width; blades up to the percentage are opaque, the rest faded.
class GrassTimer : public gpu::Sprite {
 public:
  // One entry of the blade table: its texture and the space, in stage
  // units, to leave after a blade of it.
  struct Blade {
    gpu::TexturePtr texture;
    double gap = 0;
  };

  static constexpr int BLADE_COUNT = 28;
  static constexpr double LIT_ALPHA = 1;
  static constexpr double FADED_ALPHA = 0.4;

  // The play-view blades "grassPart1".."grassPart28", spaced as the packaged
  // clip grassSymbol spaces them.
  explicit GrassTimer(double width);
  // The same layout over any table, repeated in order as often as the width needs.
  GrassTimer(double width, std::vector<Blade> table);

  // Lights blades 0 to n, n = trunc(trunc(p) / 100 * blades); above 100 lights all.
  void setPercent(double p);

  // The gap after each of the clip's first BLADE_COUNT children, in stage
  // units: the clip's own spacing between a child and the next (the last: 3
  // design units). Throws std::runtime_error when the clip has too few children.
  static std::vector<double> gapsOf(const vec::Sprite& clip);

 private:
  static std::vector<Blade> playViewBlades();
  void MakeGrass();
  void ProgressGrass(double p);

  std::vector<Blade> blades;
  double barWidth;
};

}  // namespace game
