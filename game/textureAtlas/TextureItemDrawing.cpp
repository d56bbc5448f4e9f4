/*
 * Turns a display object into a texture item in two steps that can also be run apart: measuring
 * gives the size and frame, drawing gives the pixels. Both steps derive their area from the same
 * helper, so the bitmap matches the measured size as long as the object, space and margin are
 * unchanged between them.
 */
#include "game/textureAtlas/TextureItemDrawing.h"

#include <algorithm>
#include <cmath>

#include "vector/Draw.h"

namespace game {

namespace {

struct ItemArea {
  core::Rect bounds;
  double left, top, width, height;
};

// The exact bounds are kept beside the rounded corner: drawing needs the former, the frame the
// latter. A width of 10.2 with margin 1 becomes 11 + 2 = 13, and an empty object still gets one
// pixel.
ItemArea itemArea(const vec::DisplayObject& object, const vec::DisplayObject* space, unsigned margin) {
  const core::Rect bounds = object.getBounds(space);
  return {bounds, std::floor(bounds.x), std::floor(bounds.y), std::max(1.0, std::ceil(bounds.width) + 2.0 * margin),
          std::max(1.0, std::ceil(bounds.height) + 2.0 * margin)};
}

}  // namespace

TextureItem drawTextureItem(const vec::DisplayObject& object, const vec::DisplayObject* space, unsigned margin,
                            bool preserveColor, const core::Rect& frameBounds, std::string textureName,
                            std::string frameName) {
  TextureItem item = measureTextureItem(object, space, margin, frameBounds, std::move(textureName), std::move(frameName));
  item.graphic = drawTextureItemPixels(object, space, margin, preserveColor);
  return item;
}

TextureItem measureTextureItem(const vec::DisplayObject& object, const vec::DisplayObject* space, unsigned margin,
                               const core::Rect& frameBounds, std::string textureName, std::string frameName) {
  const ItemArea area = itemArea(object, space, margin);
  // The frame's corner is measured from the rounded-down corner: with bounds.x -3.4, left is -4,
  // so a frame at 0 gets frameX 4. The margin is not counted in it.
  TextureItem item(nullptr, std::move(textureName), std::move(frameName),
                   static_cast<int32_t>(std::trunc(frameBounds.x - area.left)),
                   static_cast<int32_t>(std::trunc(frameBounds.y - area.top)),
                   static_cast<int32_t>(std::trunc(frameBounds.width)),
                   static_cast<int32_t>(std::trunc(frameBounds.height)));
  // Set by hand, because an item constructed with a null graphic starts at 0 x 0.
  item.width = static_cast<int>(area.width);
  item.height = static_cast<int>(area.height);
  return item;
}

media::BitmapPtr drawTextureItemPixels(const vec::DisplayObject& object, const vec::DisplayObject* space,
                                       unsigned margin, bool preserveColor) {
  const ItemArea area = itemArea(object, space, margin);
  auto graphic = std::make_shared<media::Bitmap>(area.width, area.height, true, 0);
  // The object's own matrix comes first, then a shift by the exact bounds. With bounds.x -3.4 and
  // margin 2 the shift is 5.4, so the left edge lands on pixel 2.
  const core::Matrix toItem =
      object.localMatrix().then(core::Matrix::translation(margin - area.bounds.x, margin - area.bounds.y));
  vec::ColorTransform color;
  if (preserveColor) {
    color = object.colorTransform();
    // Alpha is held apart from the colour transform, so it is multiplied in here to reach the
    // drawing.
    color.alphaMultiplier *= object.alpha();
  }
  vec::draw(*graphic, object, &toItem, preserveColor ? &color : nullptr, true);
  return graphic;
}

}  // namespace game
