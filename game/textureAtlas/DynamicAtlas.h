#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/Geometry.h"
#include "display/Renderer.h"
#include "display/TextureAtlas.h"
#include "game/textureAtlas/TextureItem.h"
#include "media/Bitmap.h"
#include "display/BitmapFont.h"
#include "vector/Library.h"
#include "vector/Sprite.h"
#include "vector/TextField.h"

namespace game {

using PositionMap = std::map<std::string, core::Rect>;

// Turns the children of a classic container into one atlas page: every
// child, and every frame of an animated child, is rasterised into a bitmap
// of its own; the bitmaps are laid out in shelves on a square canvas (or,
// for a page kept only in memory, one as tall as its shelves) and described
// in a TextureAtlas document. One build runs at a time.
class DynamicAtlas {
 public:
  // Width of the canvas and its rows, and its greatest height. The paging step sets
  // it for a small last page and sets it back afterwards.
  static inline double DEFAULT_CANVAS_WIDTH = 2048;

  // The canvas, description and item places of the last build; each build
  // makes new ones, and the caller takes the canvas over.
  static inline media::BitmapPtr lastCanvasGenerated;
  static inline std::shared_ptr<pugi::xml_document> lastGeneratedXML;
  static inline std::shared_ptr<PositionMap> lastPositions;

  // A page drawn but not uploaded, with its description and item places.
  struct DrawnPage {
    media::BitmapPtr canvas;
    std::shared_ptr<pugi::xml_document> description;
    std::shared_ptr<PositionMap> positions;
  };
  // How tall a drawn page's canvas is: its whole side, or only as tall as
  // its shelves need (at most its side).
  enum class PageRows { Square, ToShelves };
  // Called with each child of a page once all its frames are on the page,
  // to let go of what only the page needed.
  using ChildDrawn = std::function<void(vec::DisplayObject& child)>;

  // A page laid out, its items drawn onto its rows as they are asked for:
  // an item's pixels are made for the first of its rows and go after the
  // last, so only the items a band of rows crosses are held at once.
  class PageLayout {
   public:
    int width = 0, height = 0;
    std::shared_ptr<pugi::xml_document> description;
    std::shared_ptr<PositionMap> positions;

    // Paints the page's rows from `top` on into `rows`, a transparent
    // bitmap of the page's width. Rows are asked for top to bottom, each
    // once; the container must be as it was laid out.
    void paintRows(media::Bitmap& rows, int top);

   private:
    friend class DynamicAtlas;
    PageLayout(vec::Sprite& container, unsigned margin, bool preserveColor, ChildDrawn drawn);

    struct ItemSource {
      int child = 0, frame = 1;
      bool painted = false;
    };
    vec::Sprite* container_;
    unsigned margin_;
    bool preserveColor_;
    ChildDrawn drawn_;
    std::vector<TextureItem> items_;
    std::vector<ItemSource> sources_;
    std::vector<int> framesLeft_;  // per child
  };
  // Lays out a page canvasSide wide as fromClipContainer does, touching no
  // shared state: on any thread, while the container is that thread's alone.
  static PageLayout layOutPage(vec::Sprite& container, double canvasSide, double scaleFactor = 1, unsigned margin = 0,
                               bool preserveColor = true, bool checkBounds = false,
                               const std::string& imagePath = "atlas.png", PageRows pageRows = PageRows::Square,
                               ChildDrawn drawn = {});
  // The whole page laid out and drawn at once.
  static DrawnPage drawPage(vec::Sprite& container, double canvasSide, double scaleFactor = 1, unsigned margin = 0,
                            bool preserveColor = true, bool checkBounds = false,
                            const std::string& imagePath = "atlas.png", PageRows pageRows = PageRows::Square,
                            const ChildDrawn& drawn = {});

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

  // Builds and uploads a page from one new instance of each symbol, named
  // by the symbol. Throws std::runtime_error naming a symbol the library
  // cannot make.
  static std::shared_ptr<gpu::TextureAtlas> fromClassVector(vec::Library& library,
                                                            const std::vector<std::string>& symbols,
                                                            gpu::Renderer& uploadTo, double scaleFactor = 1,
                                                            unsigned margin = 0, bool preserveColor = true,
                                                            bool checkBounds = false);
  // Every frame of a symbol in the atlas: the textures whose names begin with it, by name.
  static std::vector<gpu::TexturePtr> getTexturesByClass(const gpu::TextureAtlas& atlas, const std::string& symbol);

  // A bitmap font of the characters in white in an auto-sized field of that
  // font, size and style, registered for the GPU tree's text fields under
  // fontId, or the font's name when fontId is empty.
  static gpu::BitmapFontPtr bitmapFontFromString(gpu::Renderer& uploadTo, const std::string& chars,
                                                 const std::string& fontName, double fontSize = 12,
                                                 bool bold = false, bool italic = false, unsigned charMarginX = 0,
                                                 const std::string& fontId = "");
  // A bitmap font of the field's characters as the field draws them, last to
  // first, each named by its code, a blank added when there is none; every
  // character advances by its width plus twice charMarginX. Registered for
  // the GPU tree's text fields under fontId, or the field's font when fontId
  // is empty. Afterwards lastCanvasGenerated and lastGeneratedXML hold the
  // font's page and its description. The field's text is left as it was.
  static gpu::BitmapFontPtr bitmapFontFromTextField(gpu::Renderer& uploadTo, vec::TextField& field,
                                                    unsigned charMarginX = 0, const std::string& fontId = "");

  // The name of frame `index` (from 0) of a child: name, "_", five digits.
  static std::string frameTextureName(const std::string& childName, int index);
};

}  // namespace game
