/*
 * Runs one bonus bubble from a random start to one of two endings. The constructor lays out the
 * icon and draws the motion values, then handleEnterFrame moves the picture on each frame. A touch
 * only sets a flag, and the frame steps after it play the pop. Either ending stops the listeners,
 * dispatches its signal and then calls destroy; that order matters, because destroy empties both
 * signals.
 */
#include "game/views/engine/BubbleEffect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/assets/AssetsManager.h"
#include "game/utils/SoundLoopInstance.h"
#include "game/utils/UtilFunctions.h"

namespace game {

namespace {
constexpr double kIconShare = 7.0 / 10;
constexpr double kPopGrowth = 0.1;
constexpr double kPopFade = 0.2;
}  // namespace

// The icon reads its texture through targetBonus, since the parameter has already been moved from;
// targetBonus must therefore stay declared before bonusImage. The bonus must not be null.
BubbleEffect::BubbleEffect(std::shared_ptr<BasicBonus> bonus)
    : targetBonus(std::move(bonus)),
      bubbleMain(std::make_shared<BubbleBonus>()),
      bonusImage(std::make_shared<gpu::Image>(targetBonus->texture)) {
  const double fit = AssetsManager::fitInRatio;

  // The icon fits inside 7/10 of the picture with its aspect kept, centred.
  bonusImage->setWidth(bubbleMain->width() * kIconShare);
  bonusImage->setHeight(bubbleMain->height() * kIconShare);
  // Width and height were set separately, which can stretch the icon, so the smaller scale is used
  // for both. In a 100 by 100 picture, a 140 by 70 icon gets scales 0.5 and 1, ends at 70 by 35
  // and sits at (15, 32.5).
  const double iconScale = std::min(bonusImage->scaleX(), bonusImage->scaleY());
  bonusImage->setScale(iconScale);
  bonusImage->setX((bubbleMain->width() - bonusImage->width()) / 2);
  bonusImage->setY((bubbleMain->height() - bonusImage->height()) / 2);
  bubbleMain->addChild(bonusImage);

  rndFactor = UtilFunctions::random();
  // One draw drives several values, so larger bubbles also rise and sway more. A draw of 0.5 gives
  // a rise of 3 per frame, a scale of 1.4 and a sway amplitude of 2.
  py = rndFactor * bubbleMoveSpeed + 1;
  px = UtilFunctions::random() * 360;
  bubbleMain->setScale((rndFactor * (bubbleMaxSize - bubbleMinSize) + bubbleMinSize) / 100);
  bubbleMain->setX(UtilFunctions::random() * (AssetsManager::stage().width - 2 * SIDE_MARGIN * fit) +
                   SIDE_MARGIN * fit);
  bubbleMain->setY(START_Y * fit);
  xscaleFactor = UtilFunctions::random() * 360;
  yscaleFactor = UtilFunctions::random() * 360;
  XscaleWaveFactor = YscaleWaveFactor = rndFactor * bubbleScaleWaveFactor;
  xWaveFactor = rndFactor * bubbleXwaveFactor;

  bubbleMain->addTouchListener(this, [this](const gpu::TouchEvent& event) { handleTouch(event); });
  bubbleMain->addFrameListener(this, [this] { handleEnterFrame(); });
  addChild(bubbleMain);
}

void BubbleEffect::handleTouch(const gpu::TouchEvent& event) {
  if (!event.touch(gpu::TouchPhase::Began)) return;
  bubbleClicked = true;
  SoundLoopInstance::playOnce(bubblePopSound);
}

void BubbleEffect::handleEnterFrame() {
  // Both endings release this bubble inside its own step.
  const auto self = weak_from_this().lock();
  gpu::Sprite& picture = *bubbleMain;
  picture.setY(picture.y() - py);
  picture.setX(picture.x() + std::sin(px) * xWaveFactor);
  picture.setScaleX(picture.scaleX() + std::sin(xscaleFactor) * XscaleWaveFactor / 100);
  picture.setScaleY(picture.scaleY() + std::cos(yscaleFactor) * YscaleWaveFactor / 100);
  xscaleFactor += bubbleScaleWaveSpeed;
  yscaleFactor += bubbleScaleWaveSpeed;
  px += bubbleXwaveSpeed;

  if (bubbleClicked) {
    // The alpha is a double: five steps of 0.2 leave a sliver above 0, so
    // the pop grows on six frames and delivers on the seventh.
    if (picture.alpha() > 0) {
      picture.setScaleX(picture.scaleX() + kPopGrowth);
      picture.setScaleY(picture.scaleY() + kPopGrowth);
      picture.setX(picture.x() - picture.width() * kPopGrowth / 4);
      picture.setY(picture.y() - picture.height() * kPopGrowth / 2);
      picture.setAlpha(std::max(picture.alpha() - kPopFade, 0.0));
    } else {
      // Listening ends before the dispatch, so no further frame or touch reaches a bubble that is
      // delivering its bonus.
      stopListening();
      onBubbleClicked.dispatch(targetBonus);
      destroy();
      return;
    }
  }

  // A bubble still popping is tested too: if it crosses the line before the pop is done, it ends
  // here without giving its bonus.
  if (picture.y() < TOP_LINE * AssetsManager::fitInRatio) {
    stopListening();
    onBubbleFinished.dispatch();
    destroy();
  }
}

void BubbleEffect::stopListening() {
  bubbleMain->removeFrameListener(this);
  bubbleMain->removeTouchListener(this);
}

void BubbleEffect::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // Leaving the parent may drop the last owner, so this reference keeps the object alive until the
  // function returns.
  const auto self = weak_from_this().lock();
  stopListening();
  bubbleMain->removeChild(bonusImage.get(), true);
  removeChild(bubbleMain.get(), true);
  onBubbleClicked.removeAll();
  onBubbleFinished.removeAll();
  if (parent()) removeFromParent(true);
  else dispose();
}

}  // namespace game
