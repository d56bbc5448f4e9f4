#pragma once

#include <cstdint>
#include <limits>

#include "media/Bitmap.h"
#include "vector/DisplayObject.h"

namespace game {

// Copies of plain data and rasterised copies of classic display objects.
// An object is drawn in its own coordinates: its own position, scale and
// rotation are not applied, its children's are; its width and height are
// measured in its parent and so include its own scale.
class Cloner {
 public:
  Cloner() = delete;

  // A copy sharing nothing with the source: plain values copy deeply.
  template <class T>
  static T clone(const T& value) {
    return value;
  }

  // The object's width x height, filled with transparent white, drawn without smoothing.
  static media::BitmapPtr cloneBitmap(const vec::DisplayObject& object);
  // The object's width x height, with that fill, drawn with that smoothing.
  static media::BitmapPtr cloneBitmap2(const vec::DisplayObject& object, bool transparent = true,
                                       uint32_t fill = 0xFFFFFF, bool smoothing = false);
  // With alpha, filled transparent black, smoothed.
  static media::BitmapPtr cloneBitmap2Advanced(const vec::DisplayObject& object);
  // A width or height that is not a number means the object's own.
  static media::BitmapPtr cloneBitmap3(const vec::DisplayObject& object, bool transparent = true,
                                       uint32_t fill = 0xFFFFFF, bool smoothing = false,
                                       double width = std::numeric_limits<double>::quiet_NaN(),
                                       double height = std::numeric_limits<double>::quiet_NaN());
  // As cloneBitmap3, with the object's own scale applied while drawing.
  static media::BitmapPtr cloneBitmap4(const vec::DisplayObject& object, bool transparent = true,
                                       uint32_t fill = 0xFFFFFF, bool smoothing = false,
                                       double width = std::numeric_limits<double>::quiet_NaN(),
                                       double height = std::numeric_limits<double>::quiet_NaN());
};

}  // namespace game
