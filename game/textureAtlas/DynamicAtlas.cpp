#include "game/textureAtlas/DynamicAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "display/Texture.h"
#include "game/textureAtlas/AtlasDescription.h"
#include "game/textureAtlas/ShelfLayout.h"
#include "game/textureAtlas/TextureItemDrawing.h"
#include "vector/Bounds.h"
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

DynamicAtlas::DrawnPage DynamicAtlas::drawPage(vec::Sprite& container, double canvasSide, double scaleFactor,
                                               unsigned margin, bool preserveColor, bool checkBounds,
                                               const std::string& imagePath, PageRows pageRows,
                                               const ChildDrawn& drawn) {
  std::vector<TextureItem> items;
  std::string lastLabel;
  if (auto* clip = dynamic_cast<vec::MovieClip*>(&container)) clip->gotoAndStop(1);

  // Each child's frames, shown one after another; the same walk measures the items, then draws them.
  const auto forEachFrame = [&container](const std::function<void(int, vec::MovieClip*, int)>& visit) {
    for (int i = 0; i < container.numChildren(); ++i) {
      auto* animated = dynamic_cast<vec::MovieClip*>(container.getChildAt(i));
      const int frames = animated ? animated->totalFrames() : 1;
      for (int f = 1; f <= frames; ++f) {
        if (animated) animated->gotoAndStop(f);
        visit(i, animated, f);
      }
    }
  };

  for (int i = 0; i < container.numChildren(); ++i) {
    vec::DisplayObject& child = *container.getChildAt(i);
    if (scaleFactor != 1) {
      child.setScaleX(child.scaleX() * scaleFactor);
      child.setScaleY(child.scaleY() * scaleFactor);
      scaleFilters(child, scaleFactor);
    }
  }
  std::vector<core::Rect> frameBounds(container.numChildren());
  if (checkBounds) {
    for (int i = 0; i < container.numChildren(); ++i) {
      auto* animated = dynamic_cast<vec::MovieClip*>(container.getChildAt(i));
      if (!animated) continue;
      std::optional<core::Rect> united;
      for (int f = 1; f <= animated->totalFrames(); ++f) {
        animated->gotoAndStop(f);
        vec::unite(united, animated->getBounds(&container));
      }
      frameBounds[i] = united.value_or(core::Rect{});
    }
  }

  forEachFrame([&](int i, vec::MovieClip* animated, int f) {
    const vec::DisplayObject& child = *container.getChildAt(i);
    std::string label;
    if (animated) {
      const std::string current = animated->currentLabel();
      if (!current.empty() && current != lastLabel) label = lastLabel = current;
    }
    items.push_back(measureTextureItem(child, &container, margin, frameBounds[i], frameTextureName(child.name(), f - 1),
                                       std::move(label)));
  });

  layOutShelves(items, canvasSide);
  auto positions = std::make_shared<PositionMap>();
  for (const TextureItem& item : items)
    (*positions)[baseName(item.textureName)] =
        core::Rect{double(item.x), double(item.y), double(item.width), double(item.height)};
  // Kept only in memory, the rows below the last shelf would hold nothing:
  // the canvas stops one row past it, so that filtering at an item's lower
  // edge still reads what it read on the whole square. A page for a file
  // stays square, as its readers expect.
  const double rows = pageRows == PageRows::Square
                          ? canvasSide
                          : std::min(canvasSide, static_cast<double>(shelvesBottom(items) + 1));
  auto canvas = std::make_shared<media::Bitmap>(canvasSide, rows, true, 0);
  std::size_t next = 0;
  forEachFrame([&](int i, vec::MovieClip* animated, int f) {
    vec::DisplayObject& child = *container.getChildAt(i);
    const TextureItem& item = items[next++];
    // Items never overlap, so blitting one is drawing it onto the canvas.
    const media::BitmapPtr pixels = drawTextureItemPixels(child, &container, margin, preserveColor);
    if (pixels->width() != item.width || pixels->height() != item.height)
      throw std::logic_error("atlas item " + item.textureName + " changed its size between measuring and drawing");
    canvas->copyPixels(*pixels, pixels->rect(), core::Point{double(item.x), double(item.y)});
    const bool lastFrame = !animated || f == animated->totalFrames();
    if (lastFrame && drawn) drawn(child);
  });

  auto description = std::make_shared<pugi::xml_document>();
  pugi::xml_node root = description->append_child("TextureAtlas");
  root.append_attribute("imagePath") = imagePath.c_str();
  for (TextureItem& item : items) {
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

  return DrawnPage{canvas, description, positions};
}

std::shared_ptr<gpu::TextureAtlas> DynamicAtlas::fromClipContainer(vec::Sprite& container, double scaleFactor,
                                                                   unsigned margin, bool preserveColor,
                                                                   bool checkBounds, const std::string& imagePath,
                                                                   gpu::Renderer* uploadTo) {
  DrawnPage page =
      drawPage(container, DEFAULT_CANVAS_WIDTH, scaleFactor, margin, preserveColor, checkBounds, imagePath);
  lastGeneratedXML = page.description;
  lastCanvasGenerated = page.canvas;
  lastPositions = page.positions;
  if (!uploadTo) return nullptr;
  return std::make_shared<gpu::TextureAtlas>(gpu::Texture::fromBitmap(*uploadTo, page.canvas),
                                             atlasDescriptionText(page.description->document_element()));
}

std::shared_ptr<gpu::TextureAtlas> DynamicAtlas::fromClassVector(vec::Library& library,
                                                                 const std::vector<std::string>& symbols,
                                                                 gpu::Renderer& uploadTo, double scaleFactor,
                                                                 unsigned margin, bool preserveColor,
                                                                 bool checkBounds) {
  auto container = std::make_shared<vec::Sprite>();
  for (const std::string& symbol : symbols) {
    container->addChild(library.require(symbol));
  }
  return fromClipContainer(*container, scaleFactor, margin, preserveColor, checkBounds, "atlas.png", &uploadTo);
}

std::vector<gpu::TexturePtr> DynamicAtlas::getTexturesByClass(const gpu::TextureAtlas& atlas,
                                                              const std::string& symbol) {
  std::vector<gpu::TexturePtr> textures;
  for (const std::string& name : atlas.names(symbol)) textures.push_back(atlas.texture(name));
  return textures;
}

}  // namespace game
