/*
 * Poses a butterfly's two wings from a pair of 11-record tracks, over a body that stays where the
 * constructor put it. The frame listener registered at the end of construction drives
 * handleEnterFrame, which applies the record at index2 to both wings between the stepper's two
 * calls. destroy removes the images, disposes the textures and ends the listening, after which the
 * object has nothing left to show.
 */
#include "game/views/maps/Butterfly3.h"

#include "game/assets/AssetsManager.h"

namespace game {

namespace {

// From the rest pose to the deepest fold at record 5 and open again; the right wing
// is the same picture mirrored.
std::vector<FrameRecord> leftWingTrack() {
  // The track is symmetric about record 5: 4 equals 6, 3 equals 7, down to 0 and 10. The deepest
  // fold shows for one frame, while the rest pose shows for two, as 10 is followed by 0. The wing
  // narrows as it slides inward: at record 5 scaleX is 0.4032 and x has gone from 0.4 to 46.1.
  return {
    // visible, hideTarget, target, x, y, scaleX, scaleY, rotation, a, b, c, d, tx, ty, alpha
    {true, {}, {}, 0.4, 11.25, 1, 1, 0, 1, 0, 0, 1, 0.5, 11.25, {}},  // 0
    {true, {}, {}, 4.75, 11.65, 0.9414, 1, -0.69, 0.9413, -0.0113, 0, 1, 4.75, 11.75, {}},  // 1
    {true, {}, {}, 16.2, 12.7, 0.7887, 1, -2.96, 0.7877, -0.0408, 0, 1, 16.25, 12.75, {}},  // 2
    {true, {}, {}, 30.3, 14, 0.6028, 1, -7.36, 0.5978, -0.0772, 0, 1, 30.25, 14, {}},  // 3
    {true, {}, {}, 41.75, 15.05, 0.4568, 1, -13.51, 0.4442, -0.1067, 0, 1, 41.75, 15, {}},  // 4
    {true, {}, {}, 46.1, 15.45, 0.4032, 1, -17.02, 0.3855, -0.118, 0, 1, 46, 15.5, {}},  // 5
    {true, {}, {}, 41.75, 15.05, 0.4568, 1, -13.51, 0.4442, -0.1067, 0, 1, 41.75, 15, {}},  // 6
    {true, {}, {}, 30.3, 14, 0.6028, 1, -7.36, 0.5978, -0.0772, 0, 1, 30.25, 14, {}},  // 7
    {true, {}, {}, 16.2, 12.7, 0.7887, 1, -2.96, 0.7877, -0.0408, 0, 1, 16.25, 12.75, {}},  // 8
    {true, {}, {}, 4.75, 11.65, 0.9414, 1, -0.69, 0.9413, -0.0113, 0, 1, 4.75, 11.75, {}},  // 9
    {true, {}, {}, 0.4, 11.25, 1, 1, 0, 1, 0, 0, 1, 0.5, 11.25, {}},  // 10
  };
}

std::vector<FrameRecord> rightWingTrack() {
  // This wing folds further than the left one, to a scaleX of 0.3568 against 0.4032, and travels
  // 50 units against 45.7. It needs as many records as the left track, because the stepper's bound
  // is taken from that one and index2 reads both.
  return {
    // visible, hideTarget, target, x, y, scaleX, scaleY, rotation, a, b, c, d, tx, ty, alpha
    {true, {}, {}, 150.8, 11.25, 1, 1, 180, -1, 0, 0, 1, 150.75, 11.25, {}},  // 0
    {true, {}, {}, 146.05, 11.65, 0.9359, 1, -179.18, -0.9358, -0.0135, 0, 1, 146, 11.75, {}},  // 1
    {true, {}, {}, 133.55, 12.75, 0.7693, 1, -176.37, -0.7678, -0.0487, 0, 1, 133.5, 12.75, {}},  // 2
    {true, {}, {}, 118.05, 14.15, 0.5676, 1, -170.64, -0.56, -0.0923, 0, 1, 118, 14.25, {}},  // 3
    {true, {}, {}, 105.55, 15.25, 0.4122, 1, -161.98, -0.392, -0.1275, 0, 1, 105.5, 15.25, {}},  // 4
    {true, {}, {}, 100.8, 15.65, 0.3568, 1, -156.73, -0.3278, -0.141, 0, 1, 100.75, 15.75, {}},  // 5
    {true, {}, {}, 105.55, 15.25, 0.4122, 1, -161.98, -0.392, -0.1275, 0, 1, 105.5, 15.25, {}},  // 6
    {true, {}, {}, 118.05, 14.15, 0.5676, 1, -170.64, -0.56, -0.0923, 0, 1, 118, 14.25, {}},  // 7
    {true, {}, {}, 133.55, 12.75, 0.7693, 1, -176.37, -0.7678, -0.0487, 0, 1, 133.5, 12.75, {}},  // 8
    {true, {}, {}, 146.05, 11.65, 0.9359, 1, -179.18, -0.9358, -0.0135, 0, 1, 146, 11.75, {}},  // 9
    {true, {}, {}, 150.8, 11.25, 1, 1, 180, -1, 0, 0, 1, 150.75, 11.25, {}},  // 10
  };
}

}  // namespace

Butterfly3::Butterfly3(gpu::TexturePtr wing, gpu::TexturePtr body)
    : leftWing(std::make_shared<gpu::Image>(wing)),
      rightWing(std::make_shared<gpu::Image>(wing)),
      middle(std::make_shared<gpu::Image>(body)),
      textures{wing, body},
      leftWingArray(leftWingTrack()),
      rightWingArray(rightWingTrack()) {
  const double ratio = AssetsManager::fitInRatio;
  stepper_.bound = static_cast<int>(leftWingArray.size());
  // Child order is drawing order: the body lies at the back and the left wing covers the right
  // where they meet.
  addChild(middle);
  addChild(rightWing);
  addChild(leftWing);
  // The wings' places are those of record 0 in their tracks, so the first pose follows on without
  // a jump.
  leftWing->setX(0.4 * ratio);
  leftWing->setY(11.25 * ratio);
  rightWing->setScaleX(-1);
  rightWing->setX(150.8 * ratio);
  rightWing->setY(11.25 * ratio);
  middle->setX(59.45 * ratio);
  middle->setY(0);
  addFrameListener(this, [this] { handleEnterFrame(); });
}

void Butterfly3::destroy() {
  for (gpu::ImagePtr* image : {&leftWing, &middle, &rightWing}) {
    if (*image) removeChild(image->get(), true);
    image->reset();
  }
  for (const gpu::TexturePtr& texture : textures) texture->dispose();
  textures.clear();
  removeFrameListener(this);
}

void Butterfly3::handleEnterFrame() {
  // Read afresh each frame, so the wings follow a change of fitInRatio, while the body keeps the
  // place it was given at construction.
  const double k = AssetsManager::fitInRatio;
  stepper_.beginStep(index2);
  applyFrameRecord(leftWingArray[index2], *this, leftWing.get(), k, false);
  applyFrameRecord(rightWingArray[index2], *this, rightWing.get(), k, false);
  stepper_.endStep(index2);
}

}  // namespace game
