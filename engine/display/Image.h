#pragma once

#include <cstdint>

#include "display/DisplayObject.h"
#include "display/Texture.h"

namespace gpu {

// A texture on screen, at the texture's size, tinted by a colour (white
// leaves it as it is). The texture can be swapped in place; the image never
// releases it, and draws nothing once it is released.
class Image : public DisplayObject {
 public:
  explicit Image(TexturePtr texture);

  const TexturePtr& texture() const { return texture_; }
  // Keeps the image's scale; the size follows the new texture.
  void setTexture(TexturePtr texture);
  uint32_t color() const { return rgb_; }
  void setColor(uint32_t rgb) { rgb_ = rgb; }

  Rect localBounds() const override;
  void render(Renderer& renderer, const Matrix& toTarget, double alpha, BlendMode blend) const override;

 private:
  TexturePtr texture_;
  uint32_t rgb_ = 0xFFFFFF;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace gpu
