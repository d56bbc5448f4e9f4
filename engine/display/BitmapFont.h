#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Geometry.h"
#include "display/Texture.h"

namespace gpu {

// A font of pictures of letters on one texture page, read from a BMFont
// style XML descriptor: font/info(face, size), common(lineHeight),
// chars/char(id, x, y, width, height, xoffset, yoffset, xadvance) and
// kernings/kerning(first, second, amount). Glyphs on pages other than 0
// are left out, as only one page texture is given.
class BitmapFont {
 public:
  struct Glyph {
    char32_t id = 0;
    core::Rect region;  // on the page, pixels
    double xOffset = 0, yOffset = 0, xAdvance = 0;
  };

  // Throws std::runtime_error naming the fault for XML that cannot be read
  // or lacks font/info/common. `page` may be null when only metrics matter.
  static std::shared_ptr<BitmapFont> fromXml(TexturePtr page, std::string_view xml);

  const std::string& face() const { return face_; }
  double size() const { return size_; }
  double lineHeight() const { return lineHeight_; }
  const TexturePtr& page() const { return page_; }

  const Glyph* glyph(char32_t id) const;
  double kerning(char32_t first, char32_t second) const;

 private:
  BitmapFont() = default;

  std::string face_;
  double size_ = 0;
  double lineHeight_ = 0;
  TexturePtr page_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::unordered_map<uint64_t, double> kernings_;
};

using BitmapFontPtr = std::shared_ptr<BitmapFont>;

// Fonts by name, for text fields and button labels.
void registerBitmapFont(BitmapFontPtr font);  // under its face name
void registerBitmapFont(BitmapFontPtr font, const std::string& name);
void unregisterBitmapFont(const std::string& name);
BitmapFontPtr bitmapFont(const std::string& name);  // nullptr when not registered

}  // namespace gpu
