#pragma once

#include "game/views/engine/EngineEffects.h"

namespace game {

// The effects the field shows in the game, from the play-view set: star
// bursts, the sun rays and the boss break marker.
class GameplayEffects : public EngineEffects {
 public:
  gpu::DisplayObjectPtr makeStarBurst() override;
  gpu::DisplayObjectPtr makeSunRays() override;
  void destroySunRays(const gpu::DisplayObjectPtr& rays) override;
  gpu::DisplayObjectPtr makeTargetMarker(const std::vector<gpu::TexturePtr>& frames) override;
};

}  // namespace game
