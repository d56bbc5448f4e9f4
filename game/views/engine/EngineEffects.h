#pragma once

#include <memory>
#include <vector>

#include "display/DisplayObject.h"
#include "display/Texture.h"

namespace game {

// The gameplay effects the field shows, made through one seam so that the
// field is tested without their art: star bursts where a piece goes home,
// the sun-ray praise overlay, and the marker over a piece a boss will break.
class EngineEffects {
 public:
  virtual ~EngineEffects() = default;

  virtual gpu::DisplayObjectPtr makeStarBurst() = 0;
  // None while one is already showing.
  virtual gpu::DisplayObjectPtr makeSunRays() = 0;
  virtual void destroySunRays(const gpu::DisplayObjectPtr& rays) = 0;
  virtual gpu::DisplayObjectPtr makeTargetMarker(const std::vector<gpu::TexturePtr>& frames) = 0;
};

}  // namespace game
