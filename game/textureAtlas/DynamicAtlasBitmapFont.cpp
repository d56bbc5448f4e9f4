// Bitmap fonts made at run time: each character drawn as a field shows it,
// laid out in shelves on one page and described in the BMFont-style form
// the GPU tree's text fields read.
#include <algorithm>
#include <sstream>

#include "display/TextLayout.h"
#include "display/Texture.h"
#include "game/textureAtlas/DynamicAtlas.h"
#include "game/textureAtlas/ShelfLayout.h"
#include "game/textureAtlas/TextureItemDrawing.h"

namespace game {

namespace {

// The text split into its UTF-8 encoded characters.
std::vector<std::string> charactersOf(const std::string& text) {
  // A byte whose top two bits are 10 continues the character before it; other bytes start a new
  // one. The two bytes C3 A9 thus stay one entry: C3 masks to C0 and opens it, A9 masks to 80 and
  // is appended. A continuation byte at the very start has nothing to join, so it opens an entry
  // of its own.
  std::vector<std::string> characters;
  for (const char byte : text) {
    const bool continuation = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
    if (continuation && !characters.empty()) characters.back() += byte;
    else characters.emplace_back(1, byte);
  }
  return characters;
}

// The items must already be placed, since x and y are copied as they stand. Their textureName has
// to be the decimal character code, because it becomes the char id.
std::shared_ptr<pugi::xml_document> fontDescription(const std::vector<TextureItem>& items, const std::string& face,
                                                    double size, unsigned charMarginX) {
  auto description = std::make_shared<pugi::xml_document>();
  pugi::xml_node font = description->append_child("font");
  pugi::xml_node info = font.append_child("info");
  info.append_attribute("face") = face.c_str();
  info.append_attribute("size") = size;
  font.append_child("common").append_attribute("lineHeight") = size;
  pugi::xml_node page = font.append_child("pages").append_child("page");
  page.append_attribute("id") = "0";
  page.append_attribute("file") = "texture.png";
  pugi::xml_node chars = font.append_child("chars");
  chars.append_attribute("count") = items.size();
  for (const TextureItem& item : items) {
    pugi::xml_node c = chars.append_child("char");
    c.append_attribute("page") = "0";
    c.append_attribute("xoffset") = "0";
    c.append_attribute("yoffset") = "0";
    c.append_attribute("id") = item.textureName.c_str();
    c.append_attribute("x") = item.x;
    c.append_attribute("y") = item.y;
    c.append_attribute("width") = item.width;
    c.append_attribute("height") = item.height;
    // The margin widens the advance and not the region: a glyph 10 wide with a margin of 2
    // advances 14. As xoffset stays 0, all the extra space falls to the right of the glyph.
    c.append_attribute("xadvance") = item.width + 2 * static_cast<int>(charMarginX);
  }
  return description;
}

}  // namespace

gpu::BitmapFontPtr DynamicAtlas::bitmapFontFromString(gpu::Renderer& uploadTo, const std::string& chars,
                                                      const std::string& fontName, double fontSize, bool bold,
                                                      bool italic, unsigned charMarginX, const std::string& fontId) {
  // The classic display draws only embedded fonts, all with the same
  // anti-aliasing; a name it does not know falls back to its first font.
  vec::TextField field;
  field.setAutoSize(vec::TextField::AutoSize::Left);
  field.setTextFormat(
      vec::TextFormat{.font = fontName, .size = fontSize, .color = 0xFFFFFF, .bold = bold, .italic = italic});
  field.setText(chars);
  // The font is registered under fontId, or under fontName when fontId is empty.
  return bitmapFontFromTextField(uploadTo, field, charMarginX, fontId.empty() ? fontName : fontId);
}

// Uses the caller's field as the drawing tool: its text is replaced by one character at a time and
// each result is rasterised, so the glyphs take the field's own format and colours. The items are
// then placed, painted on one canvas and described from the same list, which keeps the regions in
// step with the pixels.
gpu::BitmapFontPtr DynamicAtlas::bitmapFontFromTextField(gpu::Renderer& uploadTo, vec::TextField& field,
                                                         unsigned charMarginX, const std::string& fontId) {
  std::vector<std::string> characters = charactersOf(field.text());
  // A space glyph is added when the text has none. This also means the list is never empty, so the
  // page below has at least one item.
  if (std::find(characters.begin(), characters.end(), " ") == characters.end()) characters.emplace_back(" ");

  // Text and auto-size are saved because the loop overwrites both, and they are put back before
  // the field is used for anything else.
  const std::string text = field.text();
  const vec::TextField::AutoSize autoSize = field.autoSize();
  field.setAutoSize(vec::TextField::AutoSize::Left);
  std::vector<TextureItem> items;
  // Runs from the last character to the first, and the shelves follow that order. For "AB" the
  // list is "AB " with the added space, so the space is placed first, then B, then A.
  for (auto character = characters.rbegin(); character != characters.rend(); ++character) {
    field.setText(*character);
    const std::u32string code = gpu::decodeUtf8(*character);
    // No margin is drawn around the glyph, and the item is named by its code in decimal: "A" gives
    // "65". A character that decodes to nothing gets "0".
    items.push_back(drawTextureItem(field, field.parent(), 0, true, core::Rect{},
                                    std::to_string(static_cast<uint32_t>(code.empty() ? 0 : code.front())), ""));
  }
  field.setText(text);
  field.setAutoSize(autoSize);

  layOutShelves(items, DEFAULT_CANVAS_WIDTH);
  // The canvas width given to the shelves is just a limit for breaking rows; the page is cut to
  // the farthest right and bottom edges in use.
  int width = 0, height = 0;
  for (const TextureItem& item : items) {
    width = std::max(width, item.x + item.width);
    height = std::max(height, item.y + item.height);
  }
  media::BitmapPtr canvas = paintItems(items, width, height);
  // The glyph bitmaps can go once they are painted. The description below still needs the sizes,
  // which the items keep apart from their graphic.
  for (TextureItem& item : items) item.graphic->dispose();

  const std::string face = fontId.empty() ? field.textFormat().font : fontId;
  std::shared_ptr<pugi::xml_document> description = fontDescription(items, face, field.textFormat().size, charMarginX);
  // The font is built from text, so the document is written out first; the document itself is kept
  // below.
  std::ostringstream xml;
  description->save(xml, "  ", pugi::format_indent | pugi::format_no_declaration);
  gpu::BitmapFontPtr font = gpu::BitmapFont::fromXml(gpu::Texture::fromBitmap(uploadTo, canvas), xml.str());
  gpu::registerBitmapFont(font, face);

  lastCanvasGenerated = canvas;
  lastGeneratedXML = description;
  return font;
}

}  // namespace game
