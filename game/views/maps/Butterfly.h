#pragma once

#include <vector>

#include "display/Image.h"
#include "display/Sprite.h"
#include "display/Texture.h"
#include "game/views/FrameRecord.h"
#include "game/views/KeyframeStepper.h"

namespace game {

// What the three butterflies share: a body and two wings (one picture, the
// right one mirrored), posed by two wing tracks once a frame while on stage.
// Each kind gives its tracks, its layout and its stepping. A butterfly owns
// the two textures it is given and releases them in destroy.
class Butterfly : public gpu::Sprite {
 public:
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

 protected:
  struct Place {
    double x, y;  // design units, before the ratio
  };

  Butterfly(gpu::TexturePtr wing, gpu::TexturePtr body, std::vector<FrameRecord> leftTrack,
            std::vector<FrameRecord> rightTrack);

  // Places the parts at their rest positions times ratio, the body above or
  // below the wings, and starts stepping.
  void layOut(bool bodyOnTop, Place left, Place right, Place body, double ratio);
  // The ratio each step multiplies positions by.
  virtual double stepRatio() const;

  KeyframeStepper stepper_;

 private:
  void handleEnterFrame();
};

}  // namespace game
