#pragma once

#include "display/Image.h"
#include "display/Sprite.h"

namespace game {

// The bubble's picture: the "bubble" image, screened over what lies below
// so that it reads as a glassy highlight on any picture.
class BubbleBonus : public gpu::Sprite {
 public:
  BubbleBonus();

  gpu::ImagePtr image;
};

}  // namespace game
