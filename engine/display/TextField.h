#pragma once

#include <cstdint>
#include <string>

#include "display/DisplayObject.h"
#include "display/TextLayout.h"

namespace gpu {

// Bitmap-font text in a box. Its bounds are the box, not the ink, and it
// takes touches over the box. The font is looked up by registered name
// when drawn or measured; an unknown font shows nothing.
class TextField : public DisplayObject {
 public:
  TextField(double width, double height, std::string text, std::string font = {}, double size = 12,
            uint32_t rgb = 0xFFFFFF);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const std::string& font() const { return font_; }
  void setFont(std::string font);
  double fontSize() const { return style_.size; }
  void setFontSize(double size);
  uint32_t color() const { return rgb_; }
  void setColor(uint32_t rgb) { rgb_ = rgb; }
  HAlign hAlign() const { return style_.hAlign; }
  void setHAlign(HAlign a);
  VAlign vAlign() const { return style_.vAlign; }
  void setVAlign(VAlign a);
  bool wordWrap() const { return style_.wordWrap; }
  void setWordWrap(bool wrap);
  void setBoxSize(double width, double height);

  // Whether all of the text is shown within the box.
  bool fitted() const { return layout().fitted; }
  int linesShown() const { return layout().linesShown; }
  const TextLayout& layout() const;

  Rect localBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }
  void render(Renderer& renderer, const Matrix& toTarget, double alpha, BlendMode blend) const override;

 private:
  std::string text_;
  std::string font_;
  TextStyle style_;
  uint32_t rgb_;
  double boxWidth_;
  double boxHeight_;
  mutable TextLayout layout_;
  mutable BitmapFontPtr laidOutWith_;  // the font layout_ was made with; null: stale
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace gpu
