#pragma once

#include <memory>

#include "display/Button.h"
#include "display/Image.h"
#include "display/Quad.h"
#include "display/Sprite.h"
#include "game/views/pause/PauseAnimation.h"

namespace game {

// What covers the gameplay screen while a level is paused: a white veil
// over the whole stage that takes every touch, the panel with the sleeping
// sheep, and the resume button. It pauses nothing itself; its owner listens
// to the button. Needs the play-view textures registered.
class PauseView : public gpu::Sprite {
 public:
  PauseView();

  gpu::ButtonPtr resumeBtn;

 private:
  std::shared_ptr<gpu::Quad> whiteBackground_mc;
  gpu::ImagePtr bg;
  std::shared_ptr<PauseAnimation> pauseAnimation;
};

}  // namespace game
