#include "game/views/main_menu/CloudsSky.h"

#include "game/assets/AssetsManager.h"
#include "tween/To.h"

namespace game {

CloudsSky::CloudsSky() : cloud(std::make_shared<Clouds>()) {
  addChild(cloud);
  startScroll();
}

// The scroll's completion reaches this object: it must not outlive it.
CloudsSky::~CloudsSky() { destroy(); }

void CloudsSky::destroy() { tween::removeTweens(cloud.get()); }

void CloudsSky::startScroll() {
  const core::Rect& stage = AssetsManager::stage();
  cloud->setY(stage.height - TOP_ABOVE_BOTTOM * AssetsManager::mainMenuRatio);
  // Measured now, so a strip that changed size starts from its new width.
  cloud->setX(stage.width - cloud->width());
  tween::to(cloud, {{"x", 0}},
            {.duration = SCROLL_SECONDS, .ease = tween::Ease::Linear, .onComplete = [this] { onFinish(); }});
}

void CloudsSky::onFinish() {
  tween::removeTweens(cloud.get());
  startScroll();
}

}  // namespace game
