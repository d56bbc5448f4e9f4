/*
 * Poses a butterfly's two wings from a pair of 15-record tracks, one record of each a frame. The
 * constructor puts the parts at rest and registers the frame listener; handleEnterFrame then lets
 * the stepper settle index2, applies that record to both wings and lets the stepper move on. The
 * tracks, the stepper's bound and its skipped record depend on one another, so a change in the
 * number of records touches all three. destroy drops the images, disposes both textures and ends
 * the stepping.
 */
#include "game/views/maps/Butterfly1.h"

#include "game/assets/AssetsManager.h"

namespace game {

namespace {

// From the rest pose to the deepest fold at record 7 and open again; the right wing
// is the same picture mirrored.
std::vector<FrameRecord> leftWingTrack() {
  // The records run the same way in and out: 6 equals 8, 5 equals 9, and so on to 0 and 14. As
  // record 7 is skipped, the deepest pose on screen is that of 6 and 8, which holds for two
  // frames, and 14 followed by 0 holds the rest pose for two as well. In each row a and b are
  // scaleX times the cosine and sine of the rotation: record 7 has 0.4829 at -33.82 degrees,
  // giving 0.4012 and -0.2688. With c at 0 and d at 1 the upright axis stays put, so the wing is
  // sheared, not turned as a whole.
  return {
    // visible, hideTarget, target, x, y, scaleX, scaleY, rotation, a, b, c, d, tx, ty, alpha
    {true, {}, {}, 2.85, 0, 1, 1, 0, 1, 0, 0, 1, 2.75, 0, {}},  // 0
    {true, {}, {}, 5.4, 1.15, 0.9626, 1, -1, 0.9625, -0.0169, 0, 1, 5.5, 1.25, {}},  // 1
    {true, {}, {}, 12.3, 4.25, 0.8622, 1, -4.19, 0.8599, -0.063, 0, 1, 12.25, 4.25, {}},  // 2
    {true, {}, {}, 21.8, 8.5, 0.7308, 1, -9.93, 0.7199, -0.126, 0, 1, 21.75, 8.5, {}},  // 3
    {true, {}, {}, 31.25, 12.8, 0.6098, 1, -18.06, 0.5798, -0.189, 0, 1, 31.25, 12.75, {}},  // 4
    {true, {}, {}, 38.2, 15.9, 0.532, 1, -26.23, 0.4772, -0.2351, 0, 1, 38.25, 16, {}},  // 5
    {true, {}, {}, 40.75, 17.05, 0.5068, 1, -29.82, 0.4397, -0.252, 0, 1, 40.75, 17, {}},  // 6
    {true, {}, {}, 43.1, 18.35, 0.4829, 1, -33.82, 0.4012, -0.2688, 0, 1, 43, 18.25, {}},  // 7
    {true, {}, {}, 40.75, 17.05, 0.5068, 1, -29.82, 0.4397, -0.252, 0, 1, 40.75, 17, {}},  // 8
    {true, {}, {}, 38.2, 15.9, 0.532, 1, -26.23, 0.4772, -0.2351, 0, 1, 38.25, 16, {}},  // 9
    {true, {}, {}, 31.25, 12.8, 0.6098, 1, -18.06, 0.5798, -0.189, 0, 1, 31.25, 12.75, {}},  // 10
    {true, {}, {}, 21.8, 8.5, 0.7308, 1, -9.93, 0.7199, -0.126, 0, 1, 21.75, 8.5, {}},  // 11
    {true, {}, {}, 12.3, 4.25, 0.8622, 1, -4.19, 0.8599, -0.063, 0, 1, 12.25, 4.25, {}},  // 12
    {true, {}, {}, 5.4, 1.15, 0.9626, 1, -1, 0.9625, -0.0169, 0, 1, 5.5, 1.25, {}},  // 13
    {true, {}, {}, 2.85, 0, 1, 1, 0, 1, 0, 0, 1, 2.75, 0, {}},  // 14
  };
}

std::vector<FrameRecord> rightWingTrack() {
  // The mirroring is written as a rotation of 180 with d still 1, which flips the x axis alone.
  // Going from 180 to -178.69 is a step of just 1.31 degrees, since 180 and -180 are the same
  // direction. The values are close to the left wing's but not equal, so neither track can be
  // derived from the other.
  return {
    // visible, hideTarget, target, x, y, scaleX, scaleY, rotation, a, b, c, d, tx, ty, alpha
    {true, {}, {}, 139.75, 0, 1, 1, 180, -1, 0, 0, 1, 139.75, 0, {}},  // 0
    {true, {}, {}, 137.05, 1.45, 0.9602, 1, -178.69, -0.9599, -0.0219, 0, 1, 137, 1.5, {}},  // 1
    {true, {}, {}, 129.6, 5.5, 0.8544, 1, -174.51, -0.8505, -0.0817, 0, 1, 129.5, 5.5, {}},  // 2
    {true, {}, {}, 119.5, 10.95, 0.7197, 1, -166.88, -0.7009, -0.1634, 0, 1, 119.5, 11, {}},  // 3
    {true, {}, {}, 109.4, 16.45, 0.6034, 1, -156.03, -0.5514, -0.2451, 0, 1, 109.5, 16.5, {}},  // 4
    {true, {}, {}, 101.95, 20.5, 0.5369, 1, -145.39, -0.4419, -0.3049, 0, 1, 102, 20.5, {}},  // 5
    {true, {}, {}, 99.25, 21.95, 0.5179, 1, -140.88, -0.4018, -0.3268, 0, 1, 99.25, 22, {}},  // 6
    {true, {}, {}, 96.8, 23.5, 0.5062, 1, -136.49, -0.3671, -0.3485, 0, 1, 96.75, 23.5, {}},  // 7
    {true, {}, {}, 99.25, 21.95, 0.5179, 1, -140.88, -0.4018, -0.3268, 0, 1, 99.25, 22, {}},  // 8
    {true, {}, {}, 101.95, 20.5, 0.5369, 1, -145.39, -0.4419, -0.3049, 0, 1, 102, 20.5, {}},  // 9
    {true, {}, {}, 109.4, 16.45, 0.6034, 1, -156.03, -0.5514, -0.2451, 0, 1, 109.5, 16.5, {}},  // 10
    {true, {}, {}, 119.5, 10.95, 0.7197, 1, -166.88, -0.7009, -0.1634, 0, 1, 119.5, 11, {}},  // 11
    {true, {}, {}, 129.6, 5.5, 0.8544, 1, -174.51, -0.8505, -0.0817, 0, 1, 129.5, 5.5, {}},  // 12
    {true, {}, {}, 137.05, 1.45, 0.9602, 1, -178.69, -0.9599, -0.0219, 0, 1, 137, 1.5, {}},  // 13
    {true, {}, {}, 139.75, 0, 1, 1, 180, -1, 0, 0, 1, 139.75, 0, {}},  // 14
  };
}

}  // namespace

Butterfly1::Butterfly1(gpu::TexturePtr wing, gpu::TexturePtr body)
    : leftWing(std::make_shared<gpu::Image>(wing)),
      rightWing(std::make_shared<gpu::Image>(wing)),
      middle(std::make_shared<gpu::Image>(body)),
      textures{wing, body},
      leftWingArray(leftWingTrack()),
      rightWingArray(rightWingTrack()) {
  const double ratio = AssetsManager::fitInRatio;
  stepper_.skipped = {7};  // the editor's record 7 was never shown
  stepper_.bound = static_cast<int>(leftWingArray.size());
  addChild(rightWing);
  addChild(leftWing);
  addChild(middle);
  // The wings' resting places repeat record 0 of their tracks, 2.85 and 139.75 across and 0 down;
  // change them together, or the wings jump when the stepping starts.
  leftWing->setX(2.85 * ratio);
  leftWing->setY(0);
  rightWing->setScaleX(-1);
  rightWing->setX(139.75 * ratio);
  rightWing->setY(0);
  middle->setX(66 * ratio);
  middle->setY(36 * ratio);
  addFrameListener(this, [this] { handleEnterFrame(); });
}

void Butterfly1::destroy() {
  for (gpu::ImagePtr* image : {&leftWing, &middle, &rightWing}) {
    if (*image) removeChild(image->get(), true);
    image->reset();
  }
  for (const gpu::TexturePtr& texture : textures) texture->dispose();
  textures.clear();
  removeFrameListener(this);
}

void Butterfly1::handleEnterFrame() {
  const double k = AssetsManager::fitInRatio;
  // index2 is read between beginStep and endStep, so both wings use the same record.
  stepper_.beginStep(index2);
  applyFrameRecord(leftWingArray[index2], *this, leftWing.get(), k, false);
  applyFrameRecord(rightWingArray[index2], *this, rightWing.get(), k, false);
  stepper_.endStep(index2);
}

}  // namespace game
