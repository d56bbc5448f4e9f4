#pragma once

#include <string>
#include <vector>

// The bitmap fonts the game registers, and the characters each must cover.
struct PackagedFont {
  std::string face;
  std::string descriptor;  // under assets/fonts
  std::string page;        // under assets/fonts
  int minPixelSize;        // largest em on screen, so glyphs are never magnified
};

// Largest uses, on a 2732 x 2048 tablet (GPU stage 1366 x 1024, fitInRatio
// 2/3, 2 device pixels per stage unit): the HUD time at 119 design units is
// 159 device pixels; the fact text at round(76 * 2/3) = 51 stage units, 102.
inline const std::vector<PackagedFont>& packagedFonts() {
  static const std::vector<PackagedFont> fonts{
      {"Allgemeine", "AllgemeineXml.xml", "allgemeineBitmap.png", 159},
      {"MyriadPro-Regular", "myriadpro.xml", "myriadpro.png", 102},
  };
  return fonts;
}

// Printable ASCII, the typographic apostrophe and the en dash: every text
// the game shows in either font uses only these.
inline std::vector<char32_t> requiredCharacters() {
  std::vector<char32_t> set;
  for (char32_t c = 0x20; c <= 0x7E; ++c) set.push_back(c);
  set.push_back(U'\u2019');
  set.push_back(U'\u2013');
  return set;
}
