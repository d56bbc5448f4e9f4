/*
 * Plain records that carry one font's page, metrics, characters and kerning to the function that
 * writes them out as an XML descriptor.
 */
#pragma once

#include <string>
#include <vector>

namespace fontgen {

struct CharEntry {
  char32_t id = 0;
  int x = 0, y = 0, width = 0, height = 0;
  int xoffset = 0, yoffset = 0, xadvance = 0;
};

// Keyed by character codes, not by glyph indices.
struct KerningEntry {
  char32_t first = 0;
  char32_t second = 0;
  int amount = 0;
};

// Everything a BMFont-style XML descriptor of a one-page font says.
struct FontDescriptor {
  std::string face;
  int size = 0;
  int padding = 0;
  int spacing = 0;
  int lineHeight = 0;
  int base = 0;
  int pageWidth = 0;
  int pageHeight = 0;
  std::string pageFile;
  std::vector<CharEntry> chars;
  std::vector<KerningEntry> kernings;
};

void writeBmFontXml(const std::string& path, const FontDescriptor& font);

}  // namespace fontgen
