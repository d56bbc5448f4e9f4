#pragma once

#include <cstdint>
#include <string>

#include "media/Bitmap.h"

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
  // The scale that fits width x height to the target in the given mode; 1 for an unknown mode.
  static double getScaleFactor(double width, double height, double targetWidth, double targetHeight,
                               const std::string& mode = FULL_FIT_INSIDE, double horizontalInset = 0,
                               double verticalInset = 0);
};

}  // namespace game
