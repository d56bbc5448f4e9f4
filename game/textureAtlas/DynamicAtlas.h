#pragma once

#include <map>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "core/Geometry.h"
#include "display/Renderer.h"
#include "display/TextureAtlas.h"
#include "media/Bitmap.h"
#include "vector/Sprite.h"

namespace game {

using PositionMap = std::map<std::string, core::Rect>;

// Turns the children of a classic container into one atlas page: every
// child, and every frame of an animated child, is rasterised into a bitmap
// of its own; the bitmaps are laid out in shelves on a square canvas and
// described in a TextureAtlas document. One build runs at a time.
class DynamicAtlas {
 public:
  // Side of the square canvas and width of its rows. The paging step sets
  // it for a small last page and sets it back afterwards.
  static inline double DEFAULT_CANVAS_WIDTH = 2048;

  // The canvas, description and item places of the last build; each build
  // makes new ones, and the caller takes the canvas over.
  static inline media::BitmapPtr lastCanvasGenerated;
  static inline std::shared_ptr<pugi::xml_document> lastGeneratedXML;
  static inline std::shared_ptr<PositionMap> lastPositions;

  // Builds a page from the direct children of `container`, each scaled by
  // scaleFactor first (in place, blur and shadow distances with it). With a
  // renderer the canvas is uploaded and the atlas of that page returned; a
  // page that is restored from its PNG file passes none, and then nothing is
  // uploaded and the result is null.
  static std::shared_ptr<gpu::TextureAtlas> fromClipContainer(vec::Sprite& container, double scaleFactor = 1,
                                                              unsigned margin = 0, bool preserveColor = true,
                                                              bool checkBounds = false,
                                                              const std::string& imagePath = "atlas.png",
                                                              gpu::Renderer* uploadTo = nullptr);

  // The name of frame `index` (from 0) of a child: name, "_", five digits.
  static std::string frameTextureName(const std::string& childName, int index);
};

}  // namespace game
