// The game-wide background: BackgoundViewAssets at 8/10 of the size that
// covers the stage, on a power-of-two canvas cached as "background.png".
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/Loop.h"
#include "game/assets/AssetsManager.h"
#include "game/utils/Cloner.h"
#include "game/utils/MobileUtils.h"
#include "game/utils/SaveLoadData.h"
#include "media/Png.h"
#include "vector/MovieClip.h"

namespace game {

namespace {

const char* const kBackgroundFile = "background.png";

double powerOfTwoNotBelow(double size) {
  double side = 1;
  while (side < size) side *= 2;
  return side;
}

// The background is shown magnified with bilinear filtering, and the art
// ends inside its power-of-two canvas, so a sample near the art's right or
// bottom edge also reads the texels just past it, partly covered or empty.
// Those texels (centre less than half a texel past the edge) repeat the
// last whole column and row, so the stage's edge never mixes in transparency.
void extendEdges(media::Bitmap& bitmap, double coveredWidth, double coveredHeight) {
  const int wholeColumns = static_cast<int>(std::floor(coveredWidth));
  const int lastReachedColumn = static_cast<int>(std::floor(coveredWidth + 0.5));
  if (wholeColumns >= 1)
    for (int x = wholeColumns; x <= lastReachedColumn; ++x)
      bitmap.copyPixels(bitmap, core::Rect{wholeColumns - 1.0, 0, 1, double(bitmap.height())}, core::Point{double(x), 0});
  const int wholeRows = static_cast<int>(std::floor(coveredHeight));
  const int lastReachedRow = static_cast<int>(std::floor(coveredHeight + 0.5));
  if (wholeRows >= 1)
    for (int y = wholeRows; y <= lastReachedRow; ++y)
      bitmap.copyPixels(bitmap, core::Rect{0, wholeRows - 1.0, double(bitmap.width()), 1}, core::Point{0, double(y)});
}

}  // namespace

namespace {
// Sizes the object to width x height, then gives both axes the scale `pick` chooses.
double scaleUniformly(vec::DisplayObject& object, double width, double height,
                      const double& (*pick)(const double&, const double&)) {
  object.setWidth(width);
  object.setHeight(height);
  const double scale = pick(object.scaleX(), object.scaleY());
  object.setScaleX(scale);
  object.setScaleY(scale);
  return object.scaleX();
}
}  // namespace

double AssetsManager::resizeToFullInsideAndExtend(vec::DisplayObject& object, double width, double height) {
  return scaleUniformly(object, width, height, std::max<double>);
}

double AssetsManager::resizeToFitInside(vec::DisplayObject& object, double width, double height) {
  return scaleUniformly(object, width, height, std::min<double>);
}

vec::MovieClipPtr AssetsManager::sizedBackground() const {
  vec::MovieClipPtr clip = services_.art.create("BackgoundViewAssets");
  if (!clip) throw std::runtime_error("art BackgoundViewAssets: " + services_.art.error());
  resizeToFullInsideAndExtend(*clip, stage_.width, stage_.height);
  clip->setScaleX(clip->scaleX() * 8 / 10);
  clip->setScaleY(clip->scaleY() * 8 / 10);
  return clip;
}

gpu::TexturePtr AssetsManager::backgroundTexture(const media::Bitmap& canvas, gpu::TextureSource source) const {
  const vec::MovieClipPtr clip = sizedBackground();
  // The art ends inside its power-of-two canvas: the texture holds only what
  // it covers, up to the last edge texel extendEdges repeated, which the
  // sampler clamps to past there.
  const auto part = gpu::GpuTexture::Part::covering(static_cast<int>(std::floor(clip->width() + 0.5)),
                                                    static_cast<int>(std::floor(clip->height() + 0.5)), canvas);
  return gpu::Texture::fromBitmapPart(uploadRenderer(), canvas, part, std::move(source));
}

media::BitmapPtr AssetsManager::drawBackground() const {
  vec::MovieClipPtr clip = sizedBackground();
  const double canvasWidth = powerOfTwoNotBelow(clip->width());
  const double canvasHeight = powerOfTwoNotBelow(clip->height());
  auto holder = std::make_shared<vec::Sprite>();
  clip->setX(0);
  clip->setY(0);
  holder->addChild(clip);
  media::BitmapPtr drawn = Cloner::cloneBitmap3(*holder, true, 0xFFFFFF, true, canvasWidth, canvasHeight);
  extendEdges(*drawn, clip->width(), clip->height());
  return drawn;
}

bool AssetsManager::backgroundIsCached() const {
  return !SaveLoadData::IS_NEW_VERSION && services_.device.doesFileExist(kBackgroundFile);
}

media::ReadAhead::Files AssetsManager::backgroundFiles() const {
  return {{services_.storage.pathOf(kBackgroundFile).value_or(std::filesystem::path{}), kBackgroundFile}};
}

void AssetsManager::readAheadBackground() {
  if (backgroundIsCached()) readAhead_.start(kBackgroundFile, backgroundFiles());
}

void AssetsManager::generateBackground() {
  if (backgroundIsCached()) return;
  background_ = drawBackground();
}

void AssetsManager::saveBackground() {
  if (backgroundIsCached()) return;
  if (!background_) return;
  std::vector<uint8_t> png = media::encodePng(*background_);
  // Kept when it could not be written, so that this run still shows it.
  if (!png.empty() && services_.device.saveToFile(png, kBackgroundFile)) {
    background_->dispose();
    background_.reset();
  }
}

void AssetsManager::generateBackgroundTexture(std::function<void(gpu::TexturePtr)> callback) {
  if (background_) {
    media::BitmapPtr unsaved = background_;
    core::post([this, unsaved, callback] { callback(backgroundTexture(*unsaved, gpu::TextureSource::keptBitmap(unsaved))); });
    return;
  }
  const media::ReadAhead::Files files = backgroundFiles();
  backgroundLoader_ = readAhead_.take(kBackgroundFile, files, [this, callback, file = files.front().first] {
    const media::BitmapPtr loaded = backgroundLoader_->takeBitmap(kBackgroundFile);
    backgroundLoader_.reset();
    if (loaded) {
      callback(backgroundTexture(*loaded, gpu::TextureSource::file(file)));
      loaded->dispose();
      return;
    }
    // A missing or damaged file: draw the background again, show it from
    // memory and write it for the next start.
    media::BitmapPtr drawn = drawBackground();
    std::vector<uint8_t> png = media::encodePng(*drawn);
    services_.device.saveToFile(png, kBackgroundFile);
    callback(backgroundTexture(*drawn, gpu::TextureSource::keptBitmap(drawn)));
  });
}

}  // namespace game
