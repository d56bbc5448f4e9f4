#pragma once

#include <string>

#include <pugixml.hpp>

namespace game {

// The text form of an atlas description: no declaration, the root's start
// tag on the first line, each SubTexture on a line of its own indented by
// two blanks, the root's end tag on the last line, lines joined by a line
// feed. Attributes keep their order.
std::string atlasDescriptionText(const pugi::xml_node& root);

}  // namespace game
