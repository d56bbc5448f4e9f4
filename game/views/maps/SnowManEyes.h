#pragma once

#include "display/Image.h"
#include "display/Sprite.h"
#include "display/Texture.h"

namespace game {

// The snowman's blink: its picture shows for the last 11 display frames of
// every 57. Owns the texture it is given.
class SnowManEyes : public gpu::Sprite {
 public:
  static constexpr int CYCLE_FRAMES = 57;
  static constexpr int HIDDEN_FRAMES = 46;

  // Starts blinking at once, hidden.
  explicit SnowManEyes(gpu::TexturePtr texture);

  // Takes the picture off, releases it and its texture, and stops.
  void destroy();

  gpu::ImagePtr image;
  gpu::TexturePtr texture;
  int index = 0;

 private:
  void handleEnterFrame();
};

}  // namespace game
