/*
 * Opens a font through FreeType at one pixel size and turns characters into coverage bitmaps
 * placed in whole pixels. The constructor fixes the size that rendering and line metrics both
 * depend on. FreeType reuses one glyph slot per face, so each render copies the pixels out before
 * the next load replaces them.
 */
#include "GlyphRaster.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace fontgen {

namespace {

void check(FT_Error error, const std::string& what) {
  if (error != 0) throw std::runtime_error(what + " (FreeType error " + std::to_string(error) + ")");
}

// FreeType's 26.6 fixed point has 64 units to the pixel: 672 is 10.5 and rounds to 11.
int roundedPixels(FT_Pos sixtyFourths) { return static_cast<int>(std::lround(sixtyFourths / 64.0)); }

}  // namespace

GlyphRaster::GlyphRaster(const std::string& fontPath, int pixelSize) {
  check(FT_Init_FreeType(&library_), "cannot start FreeType");
  if (FT_New_Face(library_, fontPath.c_str(), 0, &face_) != 0) {
    FT_Done_FreeType(library_);
    throw std::runtime_error("cannot open font " + fontPath);
  }
  check(FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)), "cannot size " + fontPath);
}

GlyphRaster::~GlyphRaster() {
  // Closing the library also destroys its faces, so the face has to go first.
  FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

Glyph GlyphRaster::render(char32_t codepoint) const {
  Glyph glyph;
  glyph.codepoint = codepoint;
  glyph.index = FT_Get_Char_Index(face_, codepoint);
  if (glyph.index == 0) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codepoint));
    throw std::runtime_error(std::string("font has no glyph for ") + name);
  }
  // Unhinted outlines keep the designed shapes and advances; at these sizes
  // hinting buys no sharpness.
  check(FT_Load_Glyph(face_, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER), "cannot render glyph");
  const FT_GlyphSlot slot = face_->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  // The linear advance is 16.16 fixed point; dropping 10 bits leaves 26.6, so 688128 becomes 672.
  glyph.advance = roundedPixels(slot->linearHoriAdvance >> 10);
  glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
  for (int y = 0; y < glyph.height; ++y) {
    // Pitch is the byte step between rows and can exceed the width, while coverage is packed
    // tightly.
    const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
    for (int x = 0; x < glyph.width; ++x) glyph.coverage[static_cast<size_t>(y) * glyph.width + x] = row[x];
  }
  return glyph;
}

LineMetrics GlyphRaster::lineMetrics() const {
  const FT_Size_Metrics& m = face_->size->metrics;
  return {roundedPixels(m.height), roundedPixels(m.ascender)};
}

}  // namespace fontgen
