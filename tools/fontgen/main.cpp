// Bakes the game's two bitmap fonts (white glyphs on a transparent page plus
// a BMFont-style XML descriptor) from the font files beside them.
//
//   fontgen <assets/fonts directory>

#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "BmFontXml.h"
#include "GlyphRaster.h"
#include "PairKerning.h"
#include "PngFile.h"
#include "SkylinePacker.h"

namespace {

struct BakedFont {
  const char* fontFile;
  const char* face;
  int pixelSize;
  const char* pageFile;
  const char* descriptorFile;
};

// Sizes are the largest on-screen em on a 2732 x 2048 tablet, where the GPU
// stage is 1366 x 1024 and fitInRatio is 2/3: the HUD time at 119 design
// units is 79.3 stage units = 159 device pixels (level numbers 119.8 -> 160);
// the fact text at round(76 * 2/3) = 51 stage units is 102 device pixels.
constexpr BakedFont bakedFonts[] = {
    {"Comfortaa-Bold.ttf", "Allgemeine", 160, "allgemeineBitmap.png", "AllgemeineXml.xml"},
    {"Cabin-Regular.otf", "MyriadPro-Regular", 104, "myriadpro.png", "myriadpro.xml"},
};

constexpr int maxPageSide = 2048;
constexpr int padding = 1;  // transparent border inside each glyph's rectangle
constexpr int spacing = 2;  // empty pixels between rectangles

// Printable ASCII plus the typographic quotes, dashes and ellipsis that
// authored texts may use.
std::vector<char32_t> characterSet() {
  std::vector<char32_t> set;
  for (char32_t c = 0x20; c <= 0x7E; ++c) set.push_back(c);
  for (const char32_t c : {U'\u2013', U'\u2014', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2026'})
    set.push_back(c);
  return set;
}

void bake(const BakedFont& baked, const std::string& directory) {
  const fontgen::GlyphRaster raster(directory + "/" + baked.fontFile, baked.pixelSize);
  const fontgen::LineMetrics line = raster.lineMetrics();

  std::vector<fontgen::Glyph> glyphs;
  std::vector<fontgen::Size> boxes;
  std::vector<FT_UInt> indices;
  std::map<FT_UInt, char32_t> codepointOf;
  for (const char32_t c : characterSet()) {
    glyphs.push_back(raster.render(c));
    boxes.push_back({glyphs.back().width + 2 * padding, glyphs.back().height + 2 * padding});
    indices.push_back(glyphs.back().index);
    codepointOf[glyphs.back().index] = c;
  }

  const auto packed = fontgen::packSkyline(boxes, spacing, maxPageSide);
  if (!packed) throw std::runtime_error(std::string(baked.face) + " does not fit one page");

  fontgen::FontDescriptor font;
  font.face = baked.face;
  font.size = baked.pixelSize;
  font.padding = padding;
  font.spacing = spacing;
  font.lineHeight = line.lineHeight;
  font.base = line.ascender;
  font.pageWidth = packed->page.width;
  font.pageHeight = packed->page.height;
  font.pageFile = baked.pageFile;

  // White everywhere so filtering never darkens edges; coverage goes to alpha.
  std::vector<std::uint8_t> rgba(static_cast<size_t>(font.pageWidth) * font.pageHeight * 4, 255);
  for (size_t p = 3; p < rgba.size(); p += 4) rgba[p] = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const fontgen::Glyph& g = glyphs[i];
    const fontgen::Placement at = packed->places[i];
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        const size_t pixel = static_cast<size_t>(at.y + padding + y) * font.pageWidth + (at.x + padding + x);
        rgba[pixel * 4 + 3] = g.coverage[static_cast<size_t>(y) * g.width + x];
      }
    font.chars.push_back({g.codepoint, at.x, at.y, boxes[i].width, boxes[i].height, g.left - padding,
                          line.ascender - g.top - padding, g.advance});
  }

  const fontgen::PairKerning kerning(raster.face());
  const double pixelsPerUnit = static_cast<double>(baked.pixelSize) / raster.face()->units_per_EM;
  for (const auto& [pair, units] : kerning.between(indices)) {
    const int amount = static_cast<int>(std::lround(units * pixelsPerUnit));
    if (amount != 0) font.kernings.push_back({codepointOf[pair.first], codepointOf[pair.second], amount});
  }

  fontgen::writeRgbaPng(directory + "/" + baked.pageFile, font.pageWidth, font.pageHeight, rgba);
  fontgen::writeBmFontXml(directory + "/" + baked.descriptorFile, font);
  std::printf("%s: %d px, page %dx%d, %zu chars, %zu kerning pairs (%s), line %d, base %d\n", baked.face,
              baked.pixelSize, font.pageWidth, font.pageHeight, font.chars.size(), font.kernings.size(),
              kerning.hasGposKerning() ? "GPOS" : "kern table", font.lineHeight, font.base);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fontgen <assets/fonts directory>\n");
    return 2;
  }
  try {
    for (const BakedFont& baked : bakedFonts) bake(baked, argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fontgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
