/*
 * Supplies the star burst, sun rays and target marker, each built anew and handed out as a general
 * display object.
 */
#include "game/views/engine/GameplayEffects.h"

#include "game/views/engine/StarsEffect.h"
#include "game/views/engine/SunRays.h"
#include "game/views/engine/TargetGameEffect.h"

namespace game {

gpu::DisplayObjectPtr GameplayEffects::makeStarBurst() { return std::make_shared<StarsEffect>(); }

gpu::DisplayObjectPtr GameplayEffects::makeSunRays() {
  // Null here means rays are already showing, so the caller gets nothing to add.
  if (SunRays::showing) return nullptr;
  return std::make_shared<SunRays>();
}

void GameplayEffects::destroySunRays(const gpu::DisplayObjectPtr& rays) {
  // Null or another kind of object fails the cast and is left alone.
  if (auto* overlay = dynamic_cast<SunRays*>(rays.get())) overlay->destroy();
}

gpu::DisplayObjectPtr GameplayEffects::makeTargetMarker(const std::vector<gpu::TexturePtr>& frames) {
  return std::make_shared<TargetGameEffect>(frames);
}

}  // namespace game
