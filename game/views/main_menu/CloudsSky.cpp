#include "game/views/main_menu/CloudsSky.h"

#include "game/assets/AssetsManager.h"
#include "tween/Juggler.h"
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
  Clouds* strip = cloud.get();
  tween::Property x{"x", [strip] { return strip->x(); }, [strip](double v) { strip->setX(v); }, 0};
  tween::Juggler::current().add(strip, cloud, {x},
                                {.duration = SCROLL_SECONDS, .ease = tween::Ease::Linear, .onComplete = [this] { onFinish(); }});
}

void CloudsSky::onFinish() {
  tween::removeTweens(cloud.get());
  startScroll();
}

}  // namespace game
