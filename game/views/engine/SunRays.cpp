/*
 * Shows a full-stage effect: a wheel of turning rays with a picture and a randomly chosen caption
 * over its centre. The constructor builds and starts everything, with one frame listener on each
 * ray. destroy stops the listeners and empties the display, and dispose goes through it before the
 * base class.
 */
#include "game/views/engine/SunRays.h"

#include <numbers>
#include <string>

#include "game/assets/AssetsManager.h"
#include "game/utils/UtilFunctions.h"

namespace game {

namespace {
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
}

SunRays::SunRays() {
  AssetsManager& assets = AssetsManager::getInstance();
  const core::Rect& stage = AssetsManager::stage();
  const double centreX = stage.width / 2;
  const double centreY = stage.height / 2;

  // Every texture is fetched before anything is shown or listened to.
  const gpu::TexturePtr rayTexture = assets.getTexture("ray");
  std::string captionName = "effectText";
  captionName += std::to_string(static_cast<int>(UtilFunctions::randomFromInterval(1, 5)));
  sheep = std::make_shared<gpu::Image>(assets.getTexture("sheepAmazingEffect"));
  caption = std::make_shared<gpu::Image>(assets.getTexture(captionName));

  // Raised only after the texture lookups, because a constructor that throws never reaches the
  // destructor that would lower it again.
  showing = true;
  // Integer division: a count that does not divide 360 leaves a wider last gap. Seven rays would
  // stand 51 apart, with 54 between the last and the first.
  const double step = 360 / sunRayNumber;  // whole degrees between rays
  for (unsigned i = 0; i < sunRayNumber; ++i) {
    auto ray = std::make_shared<gpu::Sprite>();
    auto image = std::make_shared<gpu::Image>(rayTexture);
    image->setX(-image->width() / 2);
    image->setY(-image->height() / 2);
    ray->addChild(image);
    ray->setX(centreX);
    ray->setY(centreY);
    ray->setRotation(step * i * kRadiansPerDegree);
    gpu::Sprite* raw = ray.get();
    ray->addFrameListener(raw, [raw] { raw->setRotation(raw->rotation() + sunRayRotateSpeed * kRadiansPerDegree); });
    rays.push_back(ray);
    addChild(ray);
  }

  sheep->setX(centreX - sheep->width() / 2);
  sheep->setY(centreY - sheep->height() / 2);
  addChild(sheep);

  // Centred below the picture: one 300 wide at x 250 puts a caption 200 wide at 300. A wider
  // caption gets a negative offset and stays centred.
  caption->setX(sheep->x() + (sheep->width() - caption->width()) / 2);
  caption->setY(sheep->y() + sheep->height());
  addChild(caption);
}

SunRays::~SunRays() {
  // After destroy() the flag has already been lowered and is not written again.
  if (!destroyed_) showing = false;
}

void SunRays::destroy() {
  if (destroyed_) return;
  // Set first, so a call arriving during the teardown returns at once.
  destroyed_ = true;
  showing = false;
  for (const auto& ray : rays) ray->removeFrameListener(ray.get());
  rays.clear();
  removeChildren(true);
}

void SunRays::dispose() {
  destroy();
  Sprite::dispose();
}

}  // namespace game
