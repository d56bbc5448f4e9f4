/*
 * Builds a holder full of stars and lets frame listeners run the burst. Each star spins, moves and
 * fades in its own listener, while the holder's listener counts frames and ends the effect. The
 * caller only has to add the effect and place it.
 */
#include "game/views/engine/StarsEffect.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "display/Image.h"
#include "game/assets/AssetsManager.h"
#include "game/utils/UtilFunctions.h"

namespace game {

namespace {
constexpr double kStepDesignUnits = 3;
constexpr double kStartAlpha = 1.5;
}  // namespace

StarsEffect::StarsEffect() : s(std::make_shared<StarSprite>()) {
  for (int i = 0; i < amountOfStars; ++i) s->addChild(makeStar());
  s->addFrameListener(this, [this] { stepHolder(); });
  addChild(s);
}

std::shared_ptr<StarSprite> StarsEffect::makeStar() const {
  std::string name = "star";
  name += std::to_string(static_cast<int>(UtilFunctions::randomFromInterval(1, 4)));
  auto image = std::make_shared<gpu::Image>(AssetsManager::getInstance().getTexture(name));
  image->setScale(2);
  // Centred on the star's origin, so the star spins about its middle.
  image->setX(-image->width() / 2);
  image->setY(-image->height() / 2);

  auto star = std::make_shared<StarSprite>();
  star->addChild(image);
  star->speed = UtilFunctions::randomFromInterval(1, 9) + 10;
  star->movSpdX = UtilFunctions::randomFromInterval(1, 9) - 5;
  star->movSpdY = -UtilFunctions::randomFromInterval(1, 14) + 1;
  star->setScale((UtilFunctions::randomFromInterval(1, 39) + 30) / 100);
  star->alpha2 = kStartAlpha;
  StarSprite* raw = star.get();
  // The star owns this listener, so it captures a plain pointer; a shared one would keep the star
  // alive through itself.
  star->addFrameListener(raw, [raw] { stepStar(*raw); });
  return star;
}

void StarsEffect::stepStar(StarSprite& star) {
  const double fit = AssetsManager::fitInRatio;
  star.setRotation(star.rotation() + star.speed * std::numbers::pi / 180);
  // At a speed of 15 the value drops 0.05 a frame from 1.5: about 10 frames fully opaque, then 20
  // of fading.
  star.alpha2 -= star.speed / 300;
  star.setAlpha(std::clamp(star.alpha2, 0.0, 1.0));
  star.setX(star.x() + star.movSpdX * kStepDesignUnits * fit);
  star.setY(star.y() + star.movSpdY * kStepDesignUnits * fit);
  // Gravity: a star starting at -10 rises for ten frames, hangs for one and then falls.
  star.movSpdY += 1;
  if (star.alpha() <= 0) star.removeFrameListener(&star);
}

void StarsEffect::stepHolder() {
  // Counts 0 to 39 take forty frames, and the next one ends the burst. It must return at once,
  // because destroy leaves s null.
  if (s->cnt == HOLDER_LAST_COUNT) {
    destroy();
    return;
  }
  s->cnt += 1;
}

void StarsEffect::destroy() {
  if (!s) return;
  // The holder is released inside its own step; keep it alive to the end of it.
  const auto holder = std::move(s);
  holder->removeFrameListener(this);
  removeChild(holder.get(), true);
}

}  // namespace game
