/*
 * Poses a butterfly's two wings from a pair of 12-record tracks, with every position multiplied by
 * a ratio settled in the constructor. Construction makes the images, adds them with the body at
 * the back, sets the resting places and registers the frame listener. From then on
 * handleEnterFrame applies one record to each wing a frame, and destroy takes the parts, the
 * textures and the listener away again.
 */
#include "game/views/maps/Butterfly2.h"

#include "game/assets/AssetsManager.h"

namespace game {

namespace {

// From the rest pose to the deepest fold at record 6 and open again; the right wing
// is the same picture mirrored.
std::vector<FrameRecord> leftWingTrack() {
  // Folding and opening are not mirror images here: the fold takes six steps, from record 0 to 6,
  // and the opening five, from 6 to 11. Record 7, at a scaleX of 0.4161, therefore lies between
  // records 4 and 5 instead of matching 5. Record 11 equals record 0, so the rest pose shows twice
  // in a row as the beat starts over.
  return {
    // visible, hideTarget, target, x, y, scaleX, scaleY, rotation, a, b, c, d, tx, ty, alpha
    {true, {}, {}, -18.8, -16.65, 1, 1, 0, 1, 0, 0, 1, -18.75, -16.75, {}},  // 0
    {true, {}, {}, -13.3, -15.8, 0.956, 0.9999, -0.42, 0.956, -0.007, 0, 0.9999, -13.25, -15.75, {}},  // 1
    {true, {}, {}, 1.8, -13.45, 0.836, 0.9997, -1.79, 0.8356, -0.0261, 0, 0.9997, 1.75, -13.5, {}},  // 2
    {true, {}, {}, 22.4, -10.25, 0.6733, 0.9995, -4.45, 0.6713, -0.0522, 0, 0.9995, 22.5, -10.25, {}},  // 3
    {true, {}, {}, 43, -7, 0.5129, 0.9992, -8.78, 0.5069, -0.0783, 0, 0.9992, 43, -7, {}},  // 4
    {true, {}, {}, 58.1, -4.65, 0.3986, 0.999, -14.14, 0.3865, -0.0974, 0, 0.999, 58, -4.75, {}},  // 5
    {true, {}, {}, 63.6, -3.8, 0.3581, 0.9989, -16.95, 0.3425, -0.1044, 0, 0.9989, 63.5, -3.75, {}},  // 6
    {true, {}, {}, 55.75, -5.05, 0.4161, 0.999, -13.12, 0.4053, -0.0944, 0, 0.999, 55.75, -5, {}},  // 7
    {true, {}, {}, 35.15, -8.25, 0.5737, 0.9993, -6.84, 0.5697, -0.0683, 0, 0.9993, 35.25, -8.25, {}},  // 8
    {true, {}, {}, 9.65, -12.2, 0.7737, 0.9996, -2.67, 0.7728, -0.0361, 0, 0.9996, 9.75, -12.25, {}},  // 9
    {true, {}, {}, -10.95, -15.4, 0.9373, 0.9999, -0.61, 0.9372, -0.01, 0, 0.9999, -11, -15.5, {}},  // 10
    {true, {}, {}, -18.8, -16.65, 1, 1, 0, 1, 0, 0, 1, -18.75, -16.75, {}},  // 11
  };
}

std::vector<FrameRecord> rightWingTrack() {
  // Each row mirrors the left wing's row of the same number: y and both scales are equal, and the
  // rotation is -180 less the left one. Record 6 has -16.95 on the left and so -163.05 here. An
  // edit to one track needs the matching edit in the other to keep the wings even.
  return {
    // visible, hideTarget, target, x, y, scaleX, scaleY, rotation, a, b, c, d, tx, ty, alpha
    {true, {}, {}, 232.2, -16.65, 1, 1, 180, -1, 0, 0, 1, 232.25, -16.75, {}},  // 0
    {true, {}, {}, 226.75, -15.8, 0.956, 0.9999, -179.58, -0.956, -0.007, 0, 0.9999, 226.75, -15.75, {}},  // 1
    {true, {}, {}, 211.8, -13.45, 0.836, 0.9997, -178.21, -0.8356, -0.0261, 0, 0.9997, 211.75, -13.5, {}},  // 2
    {true, {}, {}, 191.4, -10.25, 0.6733, 0.9995, -175.55, -0.6713, -0.0522, 0, 0.9995, 191.5, -10.25, {}},  // 3
    {true, {}, {}, 171, -7, 0.5129, 0.9992, -171.22, -0.5069, -0.0783, 0, 0.9992, 171, -7, {}},  // 4
    {true, {}, {}, 156.05, -4.65, 0.3986, 0.999, -165.86, -0.3865, -0.0974, 0, 0.999, 156, -4.75, {}},  // 5
    {true, {}, {}, 150.6, -3.8, 0.3581, 0.9989, -163.05, -0.3425, -0.1044, 0, 0.9989, 150.5, -3.75, {}},  // 6
    {true, {}, {}, 158.4, -5.05, 0.4161, 0.999, -166.88, -0.4053, -0.0944, 0, 0.999, 158.5, -5, {}},  // 7
    {true, {}, {}, 178.8, -8.25, 0.5737, 0.9993, -173.16, -0.5697, -0.0683, 0, 0.9993, 178.75, -8.25, {}},  // 8
    {true, {}, {}, 204, -12.2, 0.7737, 0.9996, -177.33, -0.7728, -0.0361, 0, 0.9996, 204, -12.25, {}},  // 9
    {true, {}, {}, 224.4, -15.4, 0.9373, 0.9999, -179.39, -0.9372, -0.01, 0, 0.9999, 224.5, -15.5, {}},  // 10
    {true, {}, {}, 232.2, -16.65, 1, 1, 180, -1, 0, 0, 1, 232.25, -16.75, {}},  // 11
  };
}

}  // namespace

Butterfly2::Butterfly2(gpu::TexturePtr wing, gpu::TexturePtr body, double givenRatio)
    : leftWing(std::make_shared<gpu::Image>(wing)),
      rightWing(std::make_shared<gpu::Image>(wing)),
      middle(std::make_shared<gpu::Image>(body)),
      textures{wing, body},
      leftWingArray(leftWingTrack()),
      rightWingArray(rightWingTrack()) {
  // Settled once, so a later change of fitInRatio does not reach a butterfly already built.
  ratio = givenRatio == 0 ? AssetsManager::fitInRatio : givenRatio;
  stepper_.bound = static_cast<int>(leftWingArray.size());
  addChild(middle);
  addChild(rightWing);
  addChild(leftWing);
  // These resting places lie slightly off record 0, -17 against -16.65 down and 232.3 against
  // 232.2 across on the right; they stand until the first step poses the wings.
  leftWing->setX(-18.8 * ratio);
  leftWing->setY(-17 * ratio);
  rightWing->setScaleX(-1);
  rightWing->setX(232.3 * ratio);
  rightWing->setY(-17 * ratio);
  middle->setX(60.65 * ratio);
  middle->setY(-40.1 * ratio);
  addFrameListener(this, [this] { handleEnterFrame(); });
}

void Butterfly2::destroy() {
  // The images leave the butterfly before the textures they were made from are disposed.
  for (gpu::ImagePtr* image : {&leftWing, &middle, &rightWing}) {
    if (*image) removeChild(image->get(), true);
    image->reset();
  }
  for (const gpu::TexturePtr& texture : textures) texture->dispose();
  textures.clear();
  removeFrameListener(this);
}

void Butterfly2::handleEnterFrame() {
  // The same ratio as in the constructor, so the steps and the resting places share one scale.
  const double k = ratio;
  stepper_.beginStep(index2);
  applyFrameRecord(leftWingArray[index2], *this, leftWing.get(), k, false);
  applyFrameRecord(rightWingArray[index2], *this, rightWing.get(), k, false);
  stepper_.endStep(index2);
}

}  // namespace game
