/*
 * Colour transforms work on straight alpha, so pixels are unpremultiplied, changed and
 * premultiplied again. Zero pixels are skipped unless a positive alphaOffset could make them
 * visible.
 */
#include "vector/PixelColor.h"

#include "media/Bitmap.h"

namespace vec {

void applyColorTransform(const ColorTransform& ct, const PixelView& pixels) {
  if (ct.isIdentity()) return;
  for (int y = 0; y < pixels.height; ++y) {
    uint32_t* row = pixels.row(y);
    for (int x = 0; x < pixels.width; ++x) {
      if (row[x] == 0 && ct.alphaOffset <= 0) continue;
      row[x] = media::Bitmap::premultiply(ct.apply(media::Bitmap::unpremultiply(row[x])));
    }
  }
}

}  // namespace vec
