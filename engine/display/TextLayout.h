#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "display/BitmapFont.h"

namespace gpu {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
  double size = 12;  // glyphs scale by size / font size
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Center;
  bool wordWrap = true;
};

// A copy of the glyph, not a pointer into the font: a layout is kept (and
// drawn) after the font it was made with may be gone.
struct PlacedGlyph {
  BitmapFont::Glyph glyph;
  core::Rect box;  // in the text box's space
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // of the lines shown only
  int lineCount = 0;
  int linesShown = 0;
  // Every line lies within the box, across and down.
  bool fitted = true;
};

std::u32string decodeUtf8(std::string_view text);

// Lays text out in a box: lines break at "\n" and, with word wrap, before a
// word that would cross the right edge (a word wider than the box breaks
// between letters). Lines past the box's height are not shown. Letters the
// font lacks are left out.
TextLayout layoutText(const BitmapFont& font, std::string_view text, double boxWidth, double boxHeight,
                      const TextStyle& style);

}  // namespace gpu
