#pragma once

#include <vector>

#include "display/Image.h"
#include "display/Sprite.h"
#include "display/Texture.h"
#include "game/views/FrameRecord.h"
#include "game/views/KeyframeStepper.h"

namespace game {

// A butterfly of the map beating its wings in place over its body: 11
// records a wing, one beat every 11 frames. Positions scale by fitInRatio at
// each step; the textures must be rasterised at that scale.
// It owns the two textures it is given and releases them in destroy.
class Butterfly3 : public gpu::Sprite {
 public:
  Butterfly3(gpu::TexturePtr wing, gpu::TexturePtr body);

  // Releases the wings, the body and both textures and stops the stepping;
  // leaving its container is the host's business.
  void destroy();

  gpu::ImagePtr leftWing;
  gpu::ImagePtr rightWing;
  gpu::ImagePtr middle;
  // The wing texture, then the body's.
  std::vector<gpu::TexturePtr> textures;
  std::vector<FrameRecord> leftWingArray;
  std::vector<FrameRecord> rightWingArray;
  int index2 = 0;

 private:
  void handleEnterFrame();

  KeyframeStepper stepper_;
};

}  // namespace game
