#pragma once

#include <string>

// A monospaced test font: size 10, line height 10, every letter and digit
// 8 x 8 pixels in a 16-wide grid of 10-pixel cells, advancing 10; the space
// advances 10 and has no picture. "A" then "V" kerns by -2.
inline std::string fixtureFontXml(const std::string& face = "Fixture") {
  std::string xml = "<font><info face=\"" + face + "\" size=\"10\"/><common lineHeight=\"10\" base=\"8\"/>"
                    "<pages><page id=\"0\" file=\"fixture.png\"/></pages><chars>";
  xml += "<char id=\"32\" x=\"0\" y=\"0\" width=\"0\" height=\"0\" xoffset=\"0\" yoffset=\"0\" xadvance=\"10\"/>";
  int cell = 0;
  auto add = [&](char c) {
    const int x = (cell % 16) * 10, y = (cell / 16) * 10;
    ++cell;
    xml += "<char id=\"" + std::to_string(static_cast<int>(c)) + "\" x=\"" + std::to_string(x) + "\" y=\"" +
           std::to_string(y) + "\" width=\"8\" height=\"8\" xoffset=\"1\" yoffset=\"1\" xadvance=\"10\"/>";
  };
  for (char c = 'A'; c <= 'Z'; ++c) add(c);
  for (char c = 'a'; c <= 'z'; ++c) add(c);
  for (char c = '0'; c <= '9'; ++c) add(c);
  xml += "</chars><kernings><kerning first=\"65\" second=\"86\" amount=\"-2\"/></kernings></font>";
  return xml;
}
