#include "game/textureAtlas/TextureItemDrawing.h"

#include <algorithm>
#include <cmath>

#include "vector/Draw.h"

namespace game {

TextureItem drawTextureItem(const vec::DisplayObject& object, const vec::DisplayObject* space, unsigned margin,
                            bool preserveColor, const core::Rect& frameBounds, std::string textureName,
                            std::string frameName) {
  const core::Rect bounds = object.getBounds(space);
  const double left = std::floor(bounds.x), top = std::floor(bounds.y);
  const double width = std::max(1.0, std::ceil(bounds.width) + 2.0 * margin);
  const double height = std::max(1.0, std::ceil(bounds.height) + 2.0 * margin);

  auto graphic = std::make_shared<media::Bitmap>(width, height, true, 0);
  const core::Matrix toItem =
      object.localMatrix().then(core::Matrix::translation(margin - bounds.x, margin - bounds.y));
  vec::ColorTransform color;
  if (preserveColor) {
    color = object.colorTransform();
    color.alphaMultiplier *= object.alpha();
  }
  vec::draw(*graphic, object, &toItem, preserveColor ? &color : nullptr, true);

  return TextureItem(std::move(graphic), std::move(textureName), std::move(frameName),
                     static_cast<int32_t>(std::trunc(frameBounds.x - left)),
                     static_cast<int32_t>(std::trunc(frameBounds.y - top)),
                     static_cast<int32_t>(std::trunc(frameBounds.width)),
                     static_cast<int32_t>(std::trunc(frameBounds.height)));
}

}  // namespace game
