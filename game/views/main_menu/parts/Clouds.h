#pragma once

#include <array>

#include "display/Sprite.h"

namespace game {

// The main menu's wide strip of clouds: 14 images of "cloudSky" placed from
// a table in main-menu units, later rows on top.
class Clouds : public gpu::Sprite {
 public:
  struct Placement {
    double x, y, scaleX, scaleY;
  };
  // Positions are scaled by mainMenuRatio; the scales stand as they are,
  // since the texture was drawn at the main-menu scale.
  static const std::array<Placement, 14> PLACEMENTS;

  // Throws std::runtime_error while "cloudSky" is not registered.
  Clouds();
};

}  // namespace game
