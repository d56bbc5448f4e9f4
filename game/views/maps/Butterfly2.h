#pragma once

#include <vector>

#include "display/Image.h"
#include "display/Sprite.h"
#include "display/Texture.h"
#include "game/views/FrameRecord.h"
#include "game/views/KeyframeStepper.h"

namespace game {

// A butterfly beating its wings in place over its body: 12 records a wing,
// one beat every 12 frames. Positions scale by the ratio it was built with,
// which its textures must be rasterised at.
// It owns the two textures it is given and releases them in destroy.
class Butterfly2 : public gpu::Sprite {
 public:
  // A ratio of 0 means fitInRatio as it is now.
  Butterfly2(gpu::TexturePtr wing, gpu::TexturePtr body, double ratio = 0);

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
  // Multiplies every position; fixed at construction.
  double ratio = 0;

 private:
  void handleEnterFrame();

  KeyframeStepper stepper_;
};

}  // namespace game
