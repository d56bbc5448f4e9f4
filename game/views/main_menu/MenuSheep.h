#pragma once

#include <vector>

#include "display/Image.h"
#include "display/Sprite.h"

namespace game {

// A main-menu sheep put together from its parts in the main-menu atlas set,
// some of which sway about a joint: a nodding head, a waving arm, a
// flicking ear. Positions are main-menu units relative to the figure's
// origin, multiplied by mainMenuRatio; the parts were drawn at that ratio.
// It moves one step a display frame while on the stage.
class MenuSheep : public gpu::Sprite {
 public:
  struct Part {
    const char* texture;
    // Where the centre of the part's picture stands.
    double centreX, centreY;
    // The joint it turns about, and how: degrees either way, frames a swing.
    double jointX = 0, jointY = 0;
    double swingDegrees = 0;
    int periodFrames = 0;
    // Where in its swing the part starts, as a share of the period.
    double phase = 0;
  };

  // Throws the registry's error for a part whose texture is not registered.
  explicit MenuSheep(const std::vector<Part>& parts);

  // The parts in drawing order, beside what moves them.
  std::vector<gpu::ImagePtr> images;
  std::vector<Part> parts;
  int frame = 0;

 private:
  void handleEnterFrame();
};

}  // namespace game
