#pragma once

#include "vector/MovieClip.h"
#include "vector/Sprite.h"

namespace game {

// The launch splash: the packaged clip "SplashScreen" (parts back_mc and
// title) with a "progressBar" added on top, whose child `bar` fills with the
// start-up. Scaled by ASSETS_SCALED, it lays itself out in logical stage
// units when it reaches the stage.
class SplashScreen : public vec::Sprite {
 public:
  // The full width of `bar`, in the progress clip's own units.
  static constexpr double BAR_WIDTH = 962;

  SplashScreen();

  // The fraction of the start-up done: the bar is hidden below 0.10 and
  // BAR_WIDTH x p wide from there.
  void setProgress(double p);

  // The packaged splash, at this sprite's origin unscaled.
  const vec::MovieClipPtr art;
  const vec::MovieClipPtr progres_mc;

 private:
  void layout();

  vec::DisplayObject& bar();
};

}  // namespace game
