/*
 * Turns a list of parts into child images and swings them by a sine of the frame count. The
 * constructor fixes each image at its joint; handleEnterFrame then changes rotation alone, reading
 * parts and images by one index, so the two must keep the same length and order.
 */
#include "game/views/main_menu/MenuSheep.h"

#include <cmath>
#include <numbers>

#include "game/assets/AssetsManager.h"

namespace game {

MenuSheep::MenuSheep(const std::vector<Part>& figure) : parts(figure) {
  const double ratio = AssetsManager::mainMenuRatio;
  for (const Part& part : parts) {
    auto image = std::make_shared<gpu::Image>(AssetsManager::getInstance().getTexture(part.texture));
    const core::Rect local = image->localBounds();
    // The joint is the image's pivot, so a turn leaves it in place.
    const double left = part.centreX * ratio - local.width / 2;
    const double top = part.centreY * ratio - local.height / 2;
    image->setPivotX(part.jointX * ratio - left);
    image->setPivotY(part.jointY * ratio - top);
    image->setX(part.jointX * ratio);
    image->setY(part.jointY * ratio);
    addChild(image);
    images.push_back(std::move(image));
  }
  addFrameListener(this, [this] { handleEnterFrame(); });
  // Poses the parts before the first frame event, so each starts at its own phase.
  handleEnterFrame();
}

void MenuSheep::handleEnterFrame() {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Part& part = parts[i];
    // A period of 0 marks a still part, and skipping it keeps the next line from dividing by zero.
    if (part.periodFrames <= 0) continue;
    // Frame 0 with phase 0.3 gives the sine of 108 degrees, about 0.95, so a 12 degree swing
    // starts near 11.4 degrees.
    const double turn = 2 * std::numbers::pi * (static_cast<double>(frame) / part.periodFrames + part.phase);
    images[i]->setRotation(part.swingDegrees * std::numbers::pi / 180 * std::sin(turn));
  }
  ++frame;
}

}  // namespace game
