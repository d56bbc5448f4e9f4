#pragma once

#include <memory>

#include "display/Sprite.h"
#include "game/views/main_menu/parts/Clouds.h"

namespace game {

// The cloud strip scrolling right, from its right edge on the stage's right
// edge to x = 0 in 142 s, over and over until destroy. Runs on time, on the
// current tween juggler, whether or not it is on the stage.
class CloudsSky : public gpu::Sprite {
 public:
  static constexpr double SCROLL_SECONDS = 142;
  // The strip's top lies this many main-menu units above the stage's bottom.
  static constexpr double TOP_ABOVE_BOTTOM = 1258.95;

  CloudsSky();
  ~CloudsSky() override;

  // Stops the strip where it is; it stays a child.
  void destroy();

  std::shared_ptr<Clouds> cloud;

 private:
  void startScroll();
  void onFinish();
};

}  // namespace game
