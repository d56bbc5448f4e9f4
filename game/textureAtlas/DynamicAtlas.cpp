/*
 * Measures every frame of a container's children, packs the measured sizes into shelves, and only
 * then draws, so the page's size and description are known before its pixels are. layOutPage does
 * the measuring and leaves the children scaled; paintRows goes back to the same child and frame to
 * draw each item. drawPage joins the two with a single band as tall as the page, and
 * fromClipContainer publishes the result in the shared statics and uploads it when given a
 * renderer. A layout holds a plain pointer to its container, which must outlive it.
 */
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

// Edits a local list and hands it back through setFilters. Only filter kinds that have a distance
// get it scaled; the requires test settles that at compile time for each kind.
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

// Cuts at the last underscore, so "coin_big_00003" gives "coin_big".
std::string baseName(const std::string& textureName) {
  const auto underscore = textureName.rfind('_');
  return underscore == std::string::npos ? textureName : textureName.substr(0, underscore);
}

}  // namespace

// The zero padding makes text order equal frame order up to index 99999: "coin" with index 12 is
// "coin_00012", which sorts after "coin_00002".
std::string DynamicAtlas::frameTextureName(const std::string& childName, int index) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%05d", index);
  return childName + "_" + digits;
}

DynamicAtlas::PageLayout DynamicAtlas::layOutPage(vec::Sprite& container, double canvasSide, double scaleFactor,
                                                  unsigned margin, bool preserveColor, bool checkBounds,
                                                  const std::string& imagePath, PageRows pageRows, ChildDrawn drawn) {
  PageLayout page(container, margin, preserveColor, std::move(drawn));
  std::vector<TextureItem>& items = page.items_;
  std::string lastLabel;
  if (auto* clip = dynamic_cast<vec::MovieClip*>(&container)) clip->gotoAndStop(1);

  for (int i = 0; i < container.numChildren(); ++i) {
    vec::DisplayObject& child = *container.getChildAt(i);
    // The factor multiplies the scale the child already has, so laying out the same container
    // twice at 0.5 takes a child from 1 to 0.25.
    if (scaleFactor != 1) {
      child.setScaleX(child.scaleX() * scaleFactor);
      child.setScaleY(child.scaleY() * scaleFactor);
      scaleFilters(child, scaleFactor);
    }
    auto* animated = dynamic_cast<vec::MovieClip*>(&child);
    const int frames = animated ? animated->totalFrames() : 1;
    core::Rect frameBounds;
    // A pass of its own, because the first frame's item already needs the union over all frames.
    // Without checkBounds, measuring gets an empty rectangle instead.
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
        // A label is recorded only where it changes: frames labelled "run", "run", "jump" yield
        // "run", nothing, "jump".
        if (!current.empty() && current != lastLabel) label = lastLabel = current;
      }
      items.push_back(measureTextureItem(child, &container, margin, frameBounds, frameTextureName(child.name(), f - 1),
                                         std::move(label)));
      // paintRows pairs sources_ with items_ by index, so each item needs its source at the same
      // place. The frame kept here counts from 1, while the texture name counts from 0.
      page.sources_.push_back({i, f});
    }
    page.framesLeft_.push_back(frames);
  }

  layOutShelves(items, canvasSide);
  page.positions = std::make_shared<PositionMap>();
  // All frames of a child share one key, so the rectangle of its last frame is the one that stays.
  for (const TextureItem& item : items)
    (*page.positions)[baseName(item.textureName)] =
        core::Rect{double(item.x), double(item.y), double(item.width), double(item.height)};
  // Kept only in memory, the rows below the last shelf would hold nothing:
  // the page stops one row past it, so that filtering at an item's lower
  // edge still reads what it read on the whole square. A page for a file
  // stays square, as its readers expect.
  page.width = static_cast<int>(canvasSide);
  // With a side of 2048, shelves ending at 300 give a height of 301, and shelves ending at 2048
  // stay at 2048.
  page.height = pageRows == PageRows::Square ? static_cast<int>(canvasSide)
                                             : std::min(static_cast<int>(canvasSide), shelvesBottom(items) + 1);

  page.description = std::make_shared<pugi::xml_document>();
  pugi::xml_node root = page.description->append_child("TextureAtlas");
  root.append_attribute("imagePath") = imagePath.c_str();
  for (const TextureItem& item : items) {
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

  return page;
}

DynamicAtlas::PageLayout::PageLayout(vec::Sprite& container, unsigned margin, bool preserveColor, ChildDrawn drawn)
    : container_(&container), margin_(margin), preserveColor_(preserveColor), drawn_(std::move(drawn)) {}

void DynamicAtlas::PageLayout::paintRows(media::Bitmap& rows, int top) {
  const int bottom = top + rows.height();
  // The band that reaches the page's end also retires items no band has crossed, such as one
  // without height at the very top; otherwise their child would never count as finished.
  const bool last = bottom >= height;
  for (std::size_t n = 0; n < items_.size(); ++n) {
    TextureItem& item = items_[n];
    ItemSource& source = sources_[n];
    if (source.painted) continue;
    const int itemBottom = item.y + item.height;
    if (item.y < bottom && itemBottom > top) {
      vec::DisplayObject& child = *container_->getChildAt(source.child);
      // Pixels left from an earlier band are reused. When they must be made, the clip is first put
      // on the item's frame, since measuring or another item may have left it on a different one.
      if (!item.graphic) {
        if (auto* animated = dynamic_cast<vec::MovieClip*>(&child)) animated->gotoAndStop(source.frame);
        item.graphic = drawTextureItemPixels(child, container_, margin_, preserveColor_);
        if (item.graphic->width() != item.width || item.graphic->height() != item.height)
          throw std::logic_error("atlas item " + item.textureName + " changed its size between measuring and drawing");
      }
      // Items never overlap, so blitting one is drawing it onto the page.
      const int from = std::max(item.y, top);
      const int to = std::min(itemBottom, bottom);
      // Take an item at y 90, 20 high, and bands of 100 rows: the first band gets its rows 0 to 9
      // at band row 90, the second its rows 10 to 19 at band row 0.
      rows.copyPixels(*item.graphic, core::Rect{0, double(from - item.y), double(item.width), double(to - from)},
                      core::Point{double(item.x), double(from - top)});
    }
    if (itemBottom <= bottom || last) {
      item.graphic.reset();
      source.painted = true;
      // A child with three frames is reported after the third is retired, whichever band that
      // falls in. The painted mark keeps a later band from counting an item twice.
      if (--framesLeft_[source.child] == 0 && drawn_) drawn_(*container_->getChildAt(source.child));
    }
  }
}

DynamicAtlas::DrawnPage DynamicAtlas::drawPage(vec::Sprite& container, double canvasSide, double scaleFactor,
                                               unsigned margin, bool preserveColor, bool checkBounds,
                                               const std::string& imagePath, PageRows pageRows,
                                               const ChildDrawn& drawn) {
  PageLayout page =
      layOutPage(container, canvasSide, scaleFactor, margin, preserveColor, checkBounds, imagePath, pageRows, drawn);
  auto canvas = std::make_shared<media::Bitmap>(page.width, page.height, true, 0);
  // Starting at 0 with the full height makes this the last band too, so every item is drawn and
  // retired in one call.
  page.paintRows(*canvas, 0);
  return DrawnPage{canvas, page.description, page.positions};
}

std::shared_ptr<gpu::TextureAtlas> DynamicAtlas::fromClipContainer(vec::Sprite& container, double scaleFactor,
                                                                   unsigned margin, bool preserveColor,
                                                                   bool checkBounds, const std::string& imagePath,
                                                                   gpu::Renderer* uploadTo) {
  DrawnPage page =
      drawPage(container, DEFAULT_CANVAS_WIDTH, scaleFactor, margin, preserveColor, checkBounds, imagePath);
  // Set before the renderer is checked, so a caller that passes none still finds the page here.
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
  // The container lives only for this call, which is enough because the page is fully painted
  // before fromClipContainer returns.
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
