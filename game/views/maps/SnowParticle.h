#pragma once

#include "display/Image.h"
#include "display/Sprite.h"
#include "display/Texture.h"
#include "media/Bitmap.h"

namespace game {

// One falling, swaying flake inside the area (x1, y1)-(x2, y2) of its
// holder, seen only where the snow mask is not transparent. Its depth sets
// its size, fall and sway together.
class SnowParticle : public gpu::Sprite {
 public:
  // Where the mask's top-left corner lies in the snow's space, in design units.
  static constexpr double MASK_X = 1075.2;
  static constexpr double MASK_Y = 577.6;

  // Makes the picture and keeps the mask; shows nothing until init().
  SnowParticle(gpu::TexturePtr texture, media::BitmapPtr mask);

  // Set the area first: puts the flake at a random depth and place, and starts it.
  void init();
  // Releases the mask's pixels (shared by every flake; repeating is harmless),
  // the picture and the flake, and stops.
  void destroy();

  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double depth = 0;
  // Fall per frame and sway amplitude per frame, in stage units; sway phase in radians.
  double speed = 0, xs = 0, wave = 0;
  gpu::ImagePtr image;
  media::BitmapPtr bitmapMask;

 private:
  void handleEnterFrame();
  bool overMask() const;
};

}  // namespace game
