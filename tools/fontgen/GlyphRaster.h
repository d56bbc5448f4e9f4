#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace fontgen {

// One character rendered as 8-bit coverage, with its placement relative to
// the pen on the baseline, all in whole pixels.
struct Glyph {
  char32_t codepoint = 0;
  FT_UInt index = 0;
  int width = 0;
  int height = 0;
  int left = 0;      // pen to the bitmap's left edge
  int top = 0;       // baseline up to the bitmap's top edge
  int advance = 0;
  std::vector<std::uint8_t> coverage;  // width * height, row-major
};

struct LineMetrics {
  int lineHeight = 0;
  int ascender = 0;  // baseline below the line's top
};

// Owns a FreeType face at one pixel size.
class GlyphRaster {
 public:
  GlyphRaster(const std::string& fontPath, int pixelSize);
  ~GlyphRaster();
  GlyphRaster(const GlyphRaster&) = delete;
  GlyphRaster& operator=(const GlyphRaster&) = delete;

  // Throws when the font has no glyph for the character.
  Glyph render(char32_t codepoint) const;
  LineMetrics lineMetrics() const;
  FT_Face face() const { return face_; }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

}  // namespace fontgen
