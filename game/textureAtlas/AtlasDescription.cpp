/*
 * Writes an atlas description out by hand: appendStartTag produces the root's opening tag and then
 * one self-closed tag per child element, with appendEscaped guarding the attribute values.
 */
#include "game/textureAtlas/AtlasDescription.h"

namespace game {

namespace {

// A line feed becomes a character reference because an XML parser reads a raw one inside an
// attribute as a blank.
void appendEscaped(std::string& out, const char* value) {
  for (const char* c = value; *c; ++c) {
    switch (*c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\n': out += "&#10;"; break;
      default: out += *c;
    }
  }
}

void appendStartTag(std::string& out, const pugi::xml_node& node, bool empty) {
  out += '<';
  out += node.name();
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    out += ' ';
    out += attribute.name();
    out += "=\"";
    appendEscaped(out, attribute.value());
    out += '"';
  }
  out += empty ? "/>" : ">";
}

}  // namespace

std::string atlasDescriptionText(const pugi::xml_node& root) {
  std::string out;
  appendStartTag(out, root, false);
  for (const pugi::xml_node& child : root.children()) {
    // Text and comment nodes carry no tag to write.
    if (child.type() != pugi::node_element) continue;
    out += "\n  ";
    appendStartTag(out, child, true);
  }
  out += "\n</";
  out += root.name();
  out += '>';
  return out;
}

}  // namespace game
