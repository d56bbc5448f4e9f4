#pragma once

#include "game/views/engine/EngineEffects.h"

namespace game {

// The effects the field shows in the game. Until the effect classes exist
// they are bare containers, so the field's rules can already run.
class GameplayEffects : public EngineEffects {
 public:
  gpu::DisplayObjectPtr makeStarBurst() override;
  gpu::DisplayObjectPtr makeSunRays() override;
  void destroySunRays(const gpu::DisplayObjectPtr& rays) override;
  gpu::DisplayObjectPtr makeTargetMarker(const std::vector<gpu::TexturePtr>& frames) override;
};

}  // namespace game
