/*
 * Holds text, style and box, and lays them out only when a reader or a draw asks. Setters that
 * affect placement null laidOutWith_, and layout() rebuilds when that pointer differs from the
 * font now found under the name. render() maps each placed glyph through the matrix and draws it
 * as one quad.
 */
#include "display/TextField.h"

#include "display/Renderer.h"

namespace gpu {

TextField::TextField(double width, double height, std::string text, std::string font, double size, uint32_t rgb)
    : text_(std::move(text)), font_(std::move(font)), rgb_(rgb), boxWidth_(width), boxHeight_(height) {
  style_.size = size;
}

void TextField::setText(std::string text) {
  text_ = std::move(text);
  laidOutWith_ = nullptr;
}

void TextField::setFont(std::string font) {
  font_ = std::move(font);
  laidOutWith_ = nullptr;
}

void TextField::setFontSize(double size) {
  style_.size = size;
  laidOutWith_ = nullptr;
}

void TextField::setHAlign(HAlign a) {
  style_.hAlign = a;
  laidOutWith_ = nullptr;
}

void TextField::setVAlign(VAlign a) {
  style_.vAlign = a;
  laidOutWith_ = nullptr;
}

void TextField::setWordWrap(bool wrap) {
  style_.wordWrap = wrap;
  laidOutWith_ = nullptr;
}

void TextField::setBoxSize(double width, double height) {
  boxWidth_ = width;
  boxHeight_ = height;
  laidOutWith_ = nullptr;
}

const TextLayout& TextField::layout() const {
  const BitmapFontPtr font = bitmapFont(font_);
  // Without a font only empty text counts as fitted. The null marker forces a real layout once the
  // font turns up.
  if (!font) {
    layout_ = {};
    layout_.fitted = text_.empty();
    laidOutWith_ = nullptr;
    return layout_;
  }
  // Comparing pointers also catches another font registered under the same name, when no setter
  // was called.
  if (laidOutWith_ != font) {
    layout_ = layoutText(*font, text_, boxWidth_, boxHeight_, style_);
    laidOutWith_ = font;
  }
  return layout_;
}

void TextField::render(Renderer& renderer, const Matrix& toTarget, double alpha, BlendMode blend) const {
  const BitmapFontPtr font = bitmapFont(font_);
  if (!font || !font->page() || font->page()->disposed()) return;
  const TextLayout& l = layout();
  const Texture& page = *font->page();
  const GpuTexture& gpuPage = *page.page();
  const Rect base = page.regionOnPage();
  const double pw = gpuPage.width(), ph = gpuPage.height();
  for (const PlacedGlyph& pg : l.glyphs) {
    const Rect& b = pg.box;
    // The font's page may itself be a region of a larger GPU texture, so its origin is added.
    const Rect r{base.x + pg.glyph.region.x, base.y + pg.glyph.region.y, pg.glyph.region.width,
                 pg.glyph.region.height};
    const Point corners[4] = {toTarget.transform({b.x, b.y}), toTarget.transform({b.right(), b.y}),
                              toTarget.transform({b.right(), b.bottom()}), toTarget.transform({b.x, b.bottom()})};
    // Fractions of the whole GPU texture: pixel 64 of 256 gives 0.25. The order must match
    // corners.
    const Point uv[4] = {{r.x / pw, r.y / ph}, {r.right() / pw, r.y / ph}, {r.right() / pw, r.bottom() / ph},
                         {r.x / pw, r.bottom() / ph}};
    renderer.drawQuad(&gpuPage, corners, uv, rgb_, alpha, blend);
  }
}

}  // namespace gpu
