#pragma once

#include <memory>
#include <vector>

#include "display/Image.h"
#include "display/Sprite.h"

namespace game {

// The praise overlay: 24 turning rays about the stage centre, the sheep in
// the middle and a caption below it. It runs until its caller destroys it;
// `showing` tells callers that one is on the screen, so they make no second.
// Needs the play-view set ("ray", "sheepAmazingEffect", "effectText1".."5").
class SunRays : public gpu::Sprite {
 public:
  static constexpr unsigned sunRayNumber = 24;
  static constexpr double sunRayRotateSpeed = 0.3;  // degrees per frame per ray

  // True from the construction of an overlay until its destroy (or release).
  static inline bool showing = false;

  SunRays();
  ~SunRays() override;

  // Clears `showing`, stops every ray, and removes and releases all
  // children; the caller removes the overlay from its parent. Safe to repeat.
  void destroy();
  // Released with its parent: the same as destroy, so `showing` never stays set.
  void dispose() override;

  gpu::ImagePtr sheep;
  gpu::ImagePtr caption;
  std::vector<gpu::SpritePtr> rays;

 private:
  bool destroyed_ = false;
};

}  // namespace game
