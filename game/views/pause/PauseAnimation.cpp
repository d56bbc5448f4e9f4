#include "game/views/pause/PauseAnimation.h"

#include <cmath>
#include <optional>
#include <string>

#include "game/assets/AssetsManager.h"

namespace game {

namespace {

constexpr int kPictures = 12;

struct Pose {
  double x, y;
  std::optional<double> alpha;
};

// The sheep breathes: up to its highest at sleep7 and back down; it never fades.
constexpr double kSheepX = -3.25;
const Pose kSheepPoses[kPictures] = {
    {kSheepX, 468.25, {}}, {kSheepX, 464.95, {}}, {kSheepX, 456, {}},    {kSheepX, 443.75, {}},
    {kSheepX, 431.5, {}},  {kSheepX, 422.55, {}}, {kSheepX, 419.25, {}}, {kSheepX, 423.95, {}},
    {kSheepX, 436.2, {}},  {kSheepX, 451.3, {}},  {kSheepX, 463.55, {}}, {kSheepX, 468.25, {}},
};

// Each letter climbs, sways on its way right and fades; the last is the
// opaque puff it ends in.
const Pose kLetterPoses[kPictures] = {
    {584.9, 527.25, 236 / 256.0}, {614.5, 474.6, 216 / 256.0},  {625.3, 421.95, 195 / 256.0},
    {628.1, 369.3, 175 / 256.0},  {657.8, 316.7, 154 / 256.0},  {676.6, 264.05, 134 / 256.0},
    {700.2, 211.4, 113 / 256.0},  {705.8, 158.8, 93 / 256.0},   {722.4, 106.15, 72 / 256.0},
    {752.1, 53.5, 52 / 256.0},    {767.65, 0.9, 31 / 256.0},    {768, 0, 1},
};

// The editor keeps the translation on a quarter-unit grid.
double onQuarterGrid(double v) { return std::round(v * 4) / 4; }

std::vector<gpu::ImagePtr> imagesOf(const std::string& stem) {
  std::vector<gpu::ImagePtr> images;
  for (int i = 1; i <= kPictures; ++i)
    images.push_back(std::make_shared<gpu::Image>(AssetsManager::getInstance().getTexture(stem + std::to_string(i))));
  return images;
}

// Two records per picture; the first of a pair takes off the picture before.
std::vector<FrameRecord> flipBookTrack(const std::vector<gpu::ImagePtr>& images, const Pose (&poses)[kPictures]) {
  std::vector<FrameRecord> track;
  for (int i = 0; i < kPictures; ++i) {
    FrameRecord record;
    record.target = images[i];
    record.x = poses[i].x;
    record.y = poses[i].y;
    record.matrixTX = onQuarterGrid(poses[i].x);
    record.matrixTY = onQuarterGrid(poses[i].y);
    record.alpha = poses[i].alpha;
    FrameRecord second = record;
    record.hideTarget = images[(i + kPictures - 1) % kPictures];
    track.push_back(record);
    track.push_back(second);
  }
  return track;
}

}  // namespace

PauseAnimation::PauseAnimation()
    : sleepImages(imagesOf("sleep")),
      zImages(imagesOf("Z")),
      sheepArray(flipBookTrack(sleepImages, kSheepPoses)),
      zArray(flipBookTrack(zImages, kLetterPoses)) {
  stepper_.bound = static_cast<int>(sheepArray.size());
  addFrameListener(this, [this] { handleEnterFrame(); });
  handleEnterFrame();
}

void PauseAnimation::destroy() { removeFrameListener(this); }

void PauseAnimation::handleEnterFrame() {
  const double ratio = AssetsManager::fitInRatio;
  stepper_.beginStep(index2);
  applyFrameRecord(sheepArray[index2], *this, nullptr, ratio, false);
  // Applied second, so the letter lies above the sheep.
  applyFrameRecord(zArray[index2], *this, nullptr, ratio, true);
  stepper_.endStep(index2);
}

}  // namespace game
