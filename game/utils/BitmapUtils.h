#pragma once

#include <cstdint>
#include <string>

#include "core/Geometry.h"
#include "media/Bitmap.h"
#include "vector/TextField.h"

namespace game {

// Text drawn into bitmaps, crops and fit scales.
class BitmapUtils {
 public:
  BitmapUtils() = delete;

  static constexpr const char* FULL_FIT_AND_EXPANDING = "full_fit_AndExpanding";
  static constexpr const char* FULL_FIT_HORIZONTAL_AND_EXPAND_VERTICAL = "full_horizontal_fit_AndVerticalExpanding";
  static constexpr const char* FULL_FIT_VERTICAL_AND_EXPAND_HORIZONTAL = "full_vertical_fit_AndHorizontalExpanding";
  static constexpr const char* FULL_FIT_INSIDE = "completelyInside";

  // Rows of room the text box keeps above and below the font's line box,
  // so that the fixed crops of the game's text textures keep all the ink.
  static constexpr double TEXT_ROOM_ABOVE = 60;
  static constexpr double TEXT_ROOM_BELOW = 30;

  // The text in an embedded font, lines broken only at "\n", with a glow of
  // that opacity (none at 0). The bitmap is the text box, six pixels wider
  // on the right; a glow past the box's other edges is cut.
  static media::BitmapPtr getBitmapText(const std::string& text, const std::string& font = "Arial", double size = 14,
                                        uint32_t color = 0xCCCCCC, int glow = 0, uint32_t glowColor = 0);
  // A new transparent bitmap of width x height holding the source's
  // rectangle; pixels beyond the source stay transparent.
  static media::BitmapPtr getCroppedBitmap(const media::Bitmap& source, double x, double y, double width,
                                           double height);
  // A new transparent bitmap of the source's size times scale (fractions
  // dropped), the source drawn into it scaled without smoothing.
  static media::BitmapPtr getScaledBitmap(const media::Bitmap& source, double scale);
  // The rectangle with its width and height times scale; x and y unchanged.
  static core::Rect getScaledRect(const core::Rect& rectangle, double scale);
  // A transparent bitmap of that size, filled with transparent white.
  static media::BitmapPtr getEmptyBitmap(double width, double height);
  // A new field with the source's format, text and box size, copied in that
  // order; everything else is a new field's default.
  static vec::TextFieldPtr cloneTextField(const vec::TextField& source);
  // The scale that fits width x height to the target in the given mode; 1 for an unknown mode.
  static double getScaleFactor(double width, double height, double targetWidth, double targetHeight,
                               const std::string& mode = FULL_FIT_INSIDE, double horizontalInset = 0,
                               double verticalInset = 0);
};

}  // namespace game
