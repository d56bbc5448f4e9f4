/*
 * Turns a font descriptor into glyph and kerning tables once, then answers lookups from them
 * without going back to the XML. A font is returned only when fully read, so a throw leaves
 * nothing half made. A separate process-wide table maps names to shared fonts. Parsing does not
 * enter a font there, so it must be registered before a lookup by name finds it.
 */
#include "display/BitmapFont.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace gpu {

namespace {
// Order matters: (1, 2) packs to 4294967298, but (2, 1) to 8589934593. char32_t is unsigned, so b
// cannot spill into the upper half.
uint64_t pairKey(char32_t a, char32_t b) { return (static_cast<uint64_t>(a) << 32) | b; }

std::unordered_map<std::string, BitmapFontPtr>& registry() {
  static std::unordered_map<std::string, BitmapFontPtr> fonts;
  return fonts;
}
}  // namespace

BitmapFontPtr BitmapFont::fromXml(TexturePtr page, std::string_view xml) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) throw std::runtime_error(std::string("bitmap font XML: ") + parsed.description());
  const pugi::xml_node root = doc.child("font");
  const pugi::xml_node info = root.child("info");
  const pugi::xml_node common = root.child("common");
  if (!root || !info || !common) throw std::runtime_error("bitmap font XML: font, info or common missing");

  BitmapFontPtr font(new BitmapFont);
  font->face_ = info.attribute("face").as_string();
  font->size_ = info.attribute("size").as_double();
  font->lineHeight_ = common.attribute("lineHeight").as_double();
  font->page_ = std::move(page);
  // The negated test rejects NaN too, and a missing size attribute reads as 0 and fails here.
  if (!(font->size_ > 0)) throw std::runtime_error("bitmap font XML: info size must be above 0");

  for (const pugi::xml_node c : root.child("chars").children("char")) {
    // A glyph without a page attribute counts as being on page 0.
    if (c.attribute("page").as_int(0) != 0) continue;
    Glyph g;
    g.id = static_cast<char32_t>(c.attribute("id").as_uint());
    g.region = {c.attribute("x").as_double(), c.attribute("y").as_double(), c.attribute("width").as_double(),
                c.attribute("height").as_double()};
    g.xOffset = c.attribute("xoffset").as_double();
    g.yOffset = c.attribute("yoffset").as_double();
    g.xAdvance = c.attribute("xadvance").as_double();
    // A repeated id replaces the glyph read before it.
    font->glyphs_[g.id] = g;
  }
  for (const pugi::xml_node k : root.child("kernings").children("kerning")) {
    font->kernings_[pairKey(static_cast<char32_t>(k.attribute("first").as_uint()),
                            static_cast<char32_t>(k.attribute("second").as_uint()))] =
        k.attribute("amount").as_double();
  }
  return font;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t id) const {
  const auto found = glyphs_.find(id);
  return found == glyphs_.end() ? nullptr : &found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
  const auto found = kernings_.find(pairKey(first, second));
  return found == kernings_.end() ? 0 : found->second;
}

void registerBitmapFont(BitmapFontPtr font) {
  if (!font) return;
  // Copied first, because face() refers into the font whose pointer is moved away next.
  const std::string name = font->face();
  registerBitmapFont(std::move(font), name);
}

void registerBitmapFont(BitmapFontPtr font, const std::string& name) {
  // A font replaced here lives on for whoever still holds it.
  if (font) registry()[name] = std::move(font);
}

void unregisterBitmapFont(const std::string& name) { registry().erase(name); }

BitmapFontPtr bitmapFont(const std::string& name) {
  const auto found = registry().find(name);
  return found == registry().end() ? nullptr : found->second;
}

}  // namespace gpu
