/*
 * Steps one picture through its textures by a frame counter, then spins, enlarges and fades it
 * until it removes itself. The image sits in imageP, which takes the rotation, and imageP sits in
 * holder, which takes the scale and shift, so the two transforms stay apart. Listeners of
 * onComplete run before the children are released.
 */
#include "game/views/engine/TargetGameEffect.h"

#include <stdexcept>
#include <utility>

#include "game/assets/AssetsManager.h"
#include "game/drawing/GpuRotateTools.h"

namespace game {

namespace {

constexpr double kSpinPerFrame = 1.5;
constexpr double kFadePerFrame = 0.07;
constexpr double kGrowthPerFrame = 0.03;

// Called on the member once it is filled, so a short list throws before front() reads it; this
// relies on sources being declared before image.
const std::vector<gpu::TexturePtr>& checked(const std::vector<gpu::TexturePtr>& textures) {
  if (textures.size() < 3) throw std::invalid_argument("TargetGameEffect needs three textures");
  return textures;
}

}  // namespace

TargetGameEffect::TargetGameEffect(std::vector<gpu::TexturePtr> textures)
    : sources(std::move(textures)),
      image(std::make_shared<gpu::Image>(checked(sources).front())),
      imageP(std::make_shared<gpu::Sprite>()),
      holder(std::make_shared<gpu::Sprite>()) {
  setTouchable(false);
  image->setTouchable(false);
  imageP->setTouchable(false);
  holder->setTouchable(false);
  imageP->addChild(image);
  holder->addChild(imageP);
  addChild(holder);
  addFrameListener(this, [this] { handleEnterFrame(); });
}

void TargetGameEffect::handleEnterFrame() {
  if (counter < static_cast<int>(timeline.size())) {
    image->setTexture(sources[static_cast<std::size_t>(timeline[static_cast<std::size_t>(counter)])]);
  } else {
    const double fit = AssetsManager::fitInRatio;
    rot += kSpinPerFrame;
    image->setAlpha(image->alpha() - kFadePerFrame);
    upscale += kGrowthPerFrame;
    holder->setScale(1 + upscale);
    // Shifts by half the growth to keep the picture's centre still: at upscale 0.03, x is -0.03 *
    // 608.35 / 2, about -9.13 design units.
    holder->setX(-upscale * PICTURE_WIDTH / 2 * fit);
    holder->setY(-upscale * PICTURE_HEIGHT / 2 * fit);
    GpuRotateTools::advancedRotation(*imageP, rot, 0, 0, PIVOT_X * fit, PIVOT_Y * fit);
    if (counter >= LAST_FRAME) {
      onComplete.dispatch();
      removeFrameListener(this);
      // Released inside its own step: stay alive to the end of it.
      const auto self = weak_from_this().lock();
      removeChildren(true);
      if (parent()) removeFromParent(true);
      else dispose();
      return;
    }
  }
  counter += 1;
}

}  // namespace game
