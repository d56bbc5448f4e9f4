/*
 * Holds the life of a two-winged butterfly: the constructor makes the images and takes the tracks,
 * layOut places them and starts the frame listener, and destroy undoes both. Each frame one index
 * picks a record from each track, so the wings stay in step.
 */
#include "game/views/maps/Butterfly.h"

#include "game/assets/AssetsManager.h"

namespace game {

Butterfly::Butterfly(gpu::TexturePtr wing, gpu::TexturePtr body, std::vector<FrameRecord> leftTrack,
                     std::vector<FrameRecord> rightTrack)
    : leftWing(std::make_shared<gpu::Image>(wing)),
      rightWing(std::make_shared<gpu::Image>(wing)),
      middle(std::make_shared<gpu::Image>(body)),
      textures{wing, body},
      leftWingArray(std::move(leftTrack)),
      rightWingArray(std::move(rightTrack)) {
  // The size comes from the member because leftTrack has been moved from. The bound follows the
  // left track alone, so the right one needs at least as many records.
  stepper_.bound = static_cast<int>(leftWingArray.size());
}

void Butterfly::layOut(bool bodyOnTop, Place left, Place right, Place body, double ratio) {
  if (bodyOnTop) {
    addChild(rightWing);
    addChild(leftWing);
    addChild(middle);
  } else {
    addChild(middle);
    addChild(rightWing);
    addChild(leftWing);
  }
  leftWing->setX(left.x * ratio);
  leftWing->setY(left.y * ratio);
  rightWing->setScaleX(-1);
  rightWing->setX(right.x * ratio);
  rightWing->setY(right.y * ratio);
  middle->setX(body.x * ratio);
  middle->setY(body.y * ratio);
  addFrameListener(this, [this] { handleEnterFrame(); });
}

double Butterfly::stepRatio() const { return AssetsManager::fitInRatio; }

void Butterfly::destroy() {
  // Pointers to the members let reset empty the members themselves; a second call then finds
  // nothing to remove.
  for (gpu::ImagePtr* image : {&leftWing, &middle, &rightWing}) {
    if (*image) removeChild(image->get(), true);
    image->reset();
  }
  for (const gpu::TexturePtr& texture : textures) texture->dispose();
  textures.clear();
  removeFrameListener(this);
}

void Butterfly::handleEnterFrame() {
  // Asked for at each step, so a kind that overrides stepRatio decides the scale, whatever ratio
  // layOut was given.
  const double k = stepRatio();
  stepper_.beginStep(index2);
  applyFrameRecord(leftWingArray[index2], *this, leftWing.get(), k, false);
  applyFrameRecord(rightWingArray[index2], *this, rightWing.get(), k, false);
  stepper_.endStep(index2);
}

}  // namespace game
