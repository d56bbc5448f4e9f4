#include "game/views/engine/GameplayEffects.h"

#include "display/Sprite.h"

namespace game {

gpu::DisplayObjectPtr GameplayEffects::makeStarBurst() { return std::make_shared<gpu::Sprite>(); }

gpu::DisplayObjectPtr GameplayEffects::makeSunRays() { return std::make_shared<gpu::Sprite>(); }

void GameplayEffects::destroySunRays(const gpu::DisplayObjectPtr& rays) { rays->dispose(); }

gpu::DisplayObjectPtr GameplayEffects::makeTargetMarker(const std::vector<gpu::TexturePtr>&) {
  return std::make_shared<gpu::Sprite>();
}

}  // namespace game
