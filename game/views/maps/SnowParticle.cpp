/*
 * Moves one flake a step per frame, wraps it round its area, then shows or hides it by the mask
 * pixel beneath it. The area fields must be set before init, since the starting place is drawn
 * from them.
 */
#include "game/views/maps/SnowParticle.h"

#include <cmath>
#include <utility>

#include "game/assets/AssetsManager.h"
#include "game/utils/UtilFunctions.h"

namespace game {

SnowParticle::SnowParticle(gpu::TexturePtr texture, media::BitmapPtr mask)
    : image(std::make_shared<gpu::Image>(std::move(texture))), bitmapMask(std::move(mask)) {}

void SnowParticle::init() {
  image->setX(-image->width() / 2);
  image->setY(-image->height() / 2);
  addChild(image);
  depth = UtilFunctions::random();
  // A depth of 0.5 gives scale 0.75, speed 1, starting phase 20 and wave 0.5.
  setScale((depth * 50 + 50) / 100);
  setX(x1 + UtilFunctions::random() * (x2 - x1));
  setY(y1 + UtilFunctions::random() * (y2 - y1));
  speed = depth + 0.5;
  xs = depth * 40;
  wave = depth;
  addFrameListener(this, [this] { handleEnterFrame(); });
}

void SnowParticle::destroy() {
  if (bitmapMask) bitmapMask->dispose();
  image->dispose();
  removeFrameListener(this);
  dispose();
}

void SnowParticle::handleEnterFrame() {
  setY(y() + speed);
  setX(x() + std::sin(xs) * wave);
  xs += depth / 40;
  // Wrapping comes before the mask test, so visibility is judged at the place where the flake is
  // drawn.
  if (x() > x2) setX(x1);
  if (x() < x1) setX(x2);
  if (y() > y2) setY(y1);
  setVisible(overMask());
}

bool SnowParticle::overMask() const {
  if (!bitmapMask) return false;
  const double fit = AssetsManager::fitInRatio;
  // The flake's place in the snow's space: its holder's position plus its own.
  double inSnowX = x(), inSnowY = y();
  if (const gpu::Sprite* holder = parent()) {
    inSnowX += holder->x();
    inSnowY += holder->y();
  }
  // At fit 0.5 an x of 600 gives (600 - 537.6) / 0.5 = 124.8, so mask column 124.
  const double px = std::trunc((inSnowX - MASK_X * fit) / fit);
  const double py = std::trunc((inSnowY - MASK_Y * fit) / fit);
  // Tested as reals first, so that far-off or unset scales never become out-of-range ints.
  if (!(px >= 0 && py >= 0 && px < bitmapMask->width() && py < bitmapMask->height())) return false;
  return bitmapMask->getPixel32(static_cast<int>(px), static_cast<int>(py)) != 0;
}

}  // namespace game
