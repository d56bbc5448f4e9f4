#include "game/textureAtlas/DynamicAtlas.h"

#include <cmath>
#include <cstdio>
#include <variant>
#include <vector>

#include "display/Texture.h"
#include "game/textureAtlas/AtlasDescription.h"
#include "game/textureAtlas/TextureItem.h"
#include "vector/Bounds.h"
#include "vector/Draw.h"
#include "vector/MovieClip.h"

namespace game {

namespace {

void scaleFilters(vec::DisplayObject& child, double factor) {
  vec::FilterList filters = child.filters();
  for (vec::Filter& filter : filters) {
    std::visit(
        [factor](auto& f) {
          f.blurX *= factor;
          f.blurY *= factor;
          if constexpr (requires { f.distance; }) f.distance *= factor;
        },
        filter);
  }
  child.setFilters(std::move(filters));
}

// Builds one item from the child as it shows now.
TextureItem drawItem(const vec::DisplayObject& child, const vec::Sprite& container, unsigned margin,
                     bool preserveColor, const core::Rect& frameBounds, std::string textureName,
                     std::string frameName) {
  const core::Rect bounds = child.getBounds(&container);
  const double left = std::floor(bounds.x), top = std::floor(bounds.y);
  const double width = std::max(1.0, std::ceil(bounds.width) + 2.0 * margin);
  const double height = std::max(1.0, std::ceil(bounds.height) + 2.0 * margin);

  auto graphic = std::make_shared<media::Bitmap>(width, height, true, 0);
  const core::Matrix toItem = child.localMatrix().then(core::Matrix::translation(margin - bounds.x, margin - bounds.y));
  vec::ColorTransform color;
  if (preserveColor) {
    color = child.colorTransform();
    color.alphaMultiplier *= child.alpha();
  }
  vec::draw(*graphic, child, &toItem, preserveColor ? &color : nullptr, true);

  return TextureItem(std::move(graphic), std::move(textureName), std::move(frameName),
                     static_cast<int32_t>(std::trunc(frameBounds.x - left)),
                     static_cast<int32_t>(std::trunc(frameBounds.y - top)),
                     static_cast<int32_t>(std::trunc(frameBounds.width)),
                     static_cast<int32_t>(std::trunc(frameBounds.height)));
}

std::string baseName(const std::string& textureName) {
  const auto underscore = textureName.rfind('_');
  return underscore == std::string::npos ? textureName : textureName.substr(0, underscore);
}

}  // namespace

std::string DynamicAtlas::frameTextureName(const std::string& childName, int index) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%05d", index);
  return childName + "_" + digits;
}

std::shared_ptr<gpu::TextureAtlas> DynamicAtlas::fromClipContainer(vec::Sprite& container, double scaleFactor,
                                                                   unsigned margin, bool preserveColor,
                                                                   bool checkBounds, const std::string& imagePath,
                                                                   gpu::Renderer* uploadTo) {
  std::vector<TextureItem> items;
  std::string lastLabel;
  if (auto* clip = dynamic_cast<vec::MovieClip*>(&container)) clip->gotoAndStop(1);

  for (int i = 0; i < container.numChildren(); ++i) {
    vec::DisplayObject& child = *container.getChildAt(i);
    if (scaleFactor != 1) {
      child.setScaleX(child.scaleX() * scaleFactor);
      child.setScaleY(child.scaleY() * scaleFactor);
      scaleFilters(child, scaleFactor);
    }
    auto* animated = dynamic_cast<vec::MovieClip*>(&child);
    const int frames = animated ? animated->totalFrames() : 1;

    core::Rect frameBounds;
    if (animated && checkBounds) {
      std::optional<core::Rect> united;
      for (int f = 1; f <= frames; ++f) {
        animated->gotoAndStop(f);
        vec::unite(united, child.getBounds(&container));
      }
      frameBounds = united.value_or(core::Rect{});
    }

    for (int f = 1; f <= frames; ++f) {
      std::string label;
      if (animated) {
        animated->gotoAndStop(f);
        const std::string current = animated->currentLabel();
        if (!current.empty() && current != lastLabel) label = lastLabel = current;
      }
      items.push_back(drawItem(child, container, margin, preserveColor, frameBounds,
                               frameTextureName(child.name(), f - 1), std::move(label)));
    }
  }

  const double rowWidth = DEFAULT_CANVAS_WIDTH;
  auto positions = std::make_shared<PositionMap>();
  int x = 0, y = 0, rowHeight = 0;
  for (TextureItem& item : items) {
    const int w = item.width, h = item.height;
    if (x + w > rowWidth) {
      x = 0;
      y += rowHeight;
      rowHeight = 0;
    }
    if (h + 1 > rowHeight) rowHeight = h + 1;
    item.x = x;
    item.y = y;
    (*positions)[baseName(item.textureName)] = core::Rect{double(x), double(y), double(w), double(h)};
    x += w + 1;
  }

  // Items never overlap, so blitting them is drawing them onto the empty canvas.
  auto canvas = std::make_shared<media::Bitmap>(DEFAULT_CANVAS_WIDTH, DEFAULT_CANVAS_WIDTH, true, 0);
  for (const TextureItem& item : items)
    canvas->copyPixels(*item.graphic, item.graphic->rect(), core::Point{double(item.x), double(item.y)});

  auto description = std::make_shared<pugi::xml_document>();
  pugi::xml_node root = description->append_child("TextureAtlas");
  root.append_attribute("imagePath") = imagePath.c_str();
  for (TextureItem& item : items) {
    item.graphic->dispose();
    pugi::xml_node sub = root.append_child("SubTexture");
    sub.append_attribute("name") = item.textureName.c_str();
    sub.append_attribute("x") = item.x;
    sub.append_attribute("y") = item.y;
    sub.append_attribute("width") = item.width;
    sub.append_attribute("height") = item.height;
    sub.append_attribute("frameX") = item.frameX;
    sub.append_attribute("frameY") = item.frameY;
    sub.append_attribute("frameWidth") = item.frameWidth;
    sub.append_attribute("frameHeight") = item.frameHeight;
    if (!item.frameName.empty()) sub.append_attribute("frameLabel") = item.frameName.c_str();
  }

  lastGeneratedXML = description;
  lastCanvasGenerated = canvas;
  lastPositions = positions;
  if (!uploadTo) return nullptr;
  return std::make_shared<gpu::TextureAtlas>(gpu::Texture::fromBitmap(*uploadTo, canvas), atlasDescriptionText(root));
}

}  // namespace game
