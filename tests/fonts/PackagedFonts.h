#pragma once

#include <string>
#include <vector>

// The bitmap fonts the game registers, and the characters each must cover.
struct PackagedFont {
  std::string face;
  std::string descriptor;  // under assets/fonts
  std::string page;        // under assets/fonts
};

inline const std::vector<PackagedFont>& packagedFonts() {
  static const std::vector<PackagedFont> fonts{
      {"Allgemeine", "AllgemeineXml.xml", "allgemeineBitmap.png"},
      {"MyriadPro-Regular", "myriadpro.xml", "myriadpro.png"},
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
