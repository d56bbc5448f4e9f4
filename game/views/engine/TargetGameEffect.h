#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/Signal.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "display/Texture.h"

namespace game {

// The marker over a piece that a boss level is about to break loose: a
// five-frame flip-book, then nine frames of spin, growth and fade, after
// which it removes and releases itself. Not touchable. The caller places it.
class TargetGameEffect : public gpu::Sprite {
 public:
  // Frames 0..4 show these entries of the sources.
  static constexpr std::array<int, 5> timeline{0, 0, 1, 1, 2};
  // The frame in which the marker ends (its 14th).
  static constexpr int LAST_FRAME = 13;
  // The marker picture's size and the pivot it spins about, in design units.
  static constexpr double PICTURE_WIDTH = 608.35;
  static constexpr double PICTURE_HEIGHT = 570.65;
  static constexpr double PIVOT_X = 303;
  static constexpr double PIVOT_Y = 305;

  // Three textures ("t1", "t2", "t3"); throws std::invalid_argument for fewer.
  explicit TargetGameEffect(std::vector<gpu::TexturePtr> textures);

  int counter = 0;
  std::vector<gpu::TexturePtr> sources;
  gpu::ImagePtr image;
  gpu::SpritePtr imageP;
  gpu::SpritePtr holder;
  double rot = 0;
  double upscale = 0;
  core::Signal<> onComplete;

 private:
  void handleEnterFrame();
};

}  // namespace game
