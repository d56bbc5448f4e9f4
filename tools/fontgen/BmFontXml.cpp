/*
 * Writes a font descriptor as a BMFont-style XML file describing glyphs on a single texture page.
 * The document is built completely in memory, in the order info, common, pages, chars, kernings,
 * and saved in one go at the end. Numbers are passed on as they come, with no checking of ranges
 * or duplicates, so the caller must supply a consistent descriptor.
 */
#include "BmFontXml.h"

#include <stdexcept>

#include <pugixml.hpp>

namespace fontgen {

namespace {

std::string repeated(int value, int times) {
  // Joins copies with commas: value 2, times 4 gives "2,2,2,2". A count below 1 still yields one
  // copy.
  std::string text = std::to_string(value);
  const std::string one = text;
  for (int i = 1; i < times; ++i) text.append(",").append(one);
  return text;
}

}  // namespace

void writeBmFontXml(const std::string& path, const FontDescriptor& font) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("font");

  pugi::xml_node info = root.append_child("info");
  info.append_attribute("face") = font.face.c_str();
  info.append_attribute("size") = font.size;
  info.append_attribute("bold") = 0;
  info.append_attribute("italic") = 0;
  info.append_attribute("unicode") = 1;
  info.append_attribute("smooth") = 1;
  info.append_attribute("aa") = 1;
  // pugixml copies the string into the document, so the temporary may go at the end of the
  // statement.
  info.append_attribute("padding") = repeated(font.padding, 4).c_str();
  info.append_attribute("spacing") = repeated(font.spacing, 2).c_str();

  pugi::xml_node common = root.append_child("common");
  common.append_attribute("lineHeight") = font.lineHeight;
  common.append_attribute("base") = font.base;
  common.append_attribute("scaleW") = font.pageWidth;
  common.append_attribute("scaleH") = font.pageHeight;
  common.append_attribute("pages") = 1;
  common.append_attribute("packed") = 0;

  pugi::xml_node page = root.append_child("pages").append_child("page");
  // Must match the page attribute written on each char below; both are fixed at 0 because there is
  // one page.
  page.append_attribute("id") = 0;
  page.append_attribute("file") = font.pageFile.c_str();

  pugi::xml_node chars = root.append_child("chars");
  // Taken from the same vector as the loop, so the count agrees with the nodes that follow.
  chars.append_attribute("count") = font.chars.size();
  for (const CharEntry& c : font.chars) {
    pugi::xml_node node = chars.append_child("char");
    // The cast makes the code point come out as a decimal number, so the letter A is written as
    // 65.
    node.append_attribute("id") = static_cast<unsigned>(c.id);
    node.append_attribute("x") = c.x;
    node.append_attribute("y") = c.y;
    node.append_attribute("width") = c.width;
    node.append_attribute("height") = c.height;
    node.append_attribute("xoffset") = c.xoffset;
    node.append_attribute("yoffset") = c.yoffset;
    node.append_attribute("xadvance") = c.xadvance;
    node.append_attribute("page") = 0;
    node.append_attribute("chnl") = 15;
  }

  // Written even when there are no pairs, as an element with count 0.
  pugi::xml_node kernings = root.append_child("kernings");
  kernings.append_attribute("count") = font.kernings.size();
  for (const KerningEntry& k : font.kernings) {
    pugi::xml_node node = kernings.append_child("kerning");
    node.append_attribute("first") = static_cast<unsigned>(k.first);
    node.append_attribute("second") = static_cast<unsigned>(k.second);
    node.append_attribute("amount") = k.amount;
  }

  // save_file reports failure through its return value, which is turned into an exception here so
  // that an unwritable path is not passed over silently.
  if (!doc.save_file(path.c_str(), "  ", pugi::format_default, pugi::encoding_utf8))
    throw std::runtime_error("cannot write " + path);
}

}  // namespace fontgen
