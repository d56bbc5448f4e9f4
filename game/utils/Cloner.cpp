/*
 * Rasterises display objects into new bitmaps. The public variants differ in the fill, smoothing,
 * size and matrix they pass to one shared helper, which creates the bitmap and draws into it.
 */
#include "game/utils/Cloner.h"

#include <cmath>

#include "vector/Draw.h"

namespace game {

namespace {

media::BitmapPtr rasterise(const vec::DisplayObject& object, bool transparent, uint32_t fill, bool smoothing,
                           double width, double height, const core::Matrix* matrix) {
  // NaN stands for "not given", so it must be tested with isnan: it compares unequal even to
  // itself.
  const double w = std::isnan(width) ? object.width() : width;
  const double h = std::isnan(height) ? object.height() : height;
  // An opaque bitmap has its fill's alpha forced to full, so 0xFFFFFF becomes 0xFFFFFFFF. A
  // transparent one keeps the fill's own alpha, which for 0xFFFFFF is 0.
  auto bitmap = std::make_shared<media::Bitmap>(w, h, transparent, transparent ? fill : (fill | 0xFF000000u));
  vec::draw(*bitmap, object, matrix, nullptr, smoothing);
  return bitmap;
}

}  // namespace

media::BitmapPtr Cloner::cloneBitmap(const vec::DisplayObject& object) {
  return rasterise(object, true, 0xFFFFFF, false, NAN, NAN, nullptr);
}

media::BitmapPtr Cloner::cloneBitmap2(const vec::DisplayObject& object, bool transparent, uint32_t fill,
                                      bool smoothing) {
  return rasterise(object, transparent, fill, smoothing, NAN, NAN, nullptr);
}

media::BitmapPtr Cloner::cloneBitmap2Advanced(const vec::DisplayObject& object) {
  return cloneBitmap2(object, true, 0, true);
}

media::BitmapPtr Cloner::cloneBitmap3(const vec::DisplayObject& object, bool transparent, uint32_t fill,
                                      bool smoothing, double width, double height) {
  return rasterise(object, transparent, fill, smoothing, width, height, nullptr);
}

media::BitmapPtr Cloner::cloneBitmap4(const vec::DisplayObject& object, bool transparent, uint32_t fill,
                                      bool smoothing, double width, double height) {
  // The object's width already includes its scale. At scale 2, content 50 wide gets a bitmap 100
  // wide, and without this matrix the drawing would cover just half of it.
  const core::Matrix ownScale = core::Matrix::scaling(object.scaleX(), object.scaleY());
  return rasterise(object, transparent, fill, smoothing, width, height, &ownScale);
}

}  // namespace game
