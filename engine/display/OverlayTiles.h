#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "display/DamageRegion.h"
#include "media/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gpu {

// A picture of width x height premultiplied pixels kept as a grid of square
// tiles (smaller at the right and bottom edges). A tile whose pixels are
// all one value holds no texture: a clear one draws nothing, another colour
// draws as a filled rectangle. Only varied tiles hold a texture, and a
// texture a tile gives back is kept for the next one that needs it, up to a
// few. Whether a tile is of one value is judged when an update covers it
// whole; a part of a tile just goes up into what it holds. Textures can be
// made ahead of an update that needs many (see makeAhead).
class OverlayTiles {
 public:
  static constexpr int kTileSize = 256;

  // `premultiplied`: the back end blends premultiplied texels; otherwise the
  // textures hold straight alpha.
  OverlayTiles(SDL_Renderer* renderer, bool premultiplied);
  ~OverlayTiles();
  OverlayTiles(const OverlayTiles&) = delete;
  OverlayTiles& operator=(const OverlayTiles&) = delete;

  // Starts over at this size with every tile clear.
  void reset(int width, int height);
  // Gives every texture back; the picture is gone until the next reset.
  // Textures made ahead and not yet taken stay.
  void release();
  // Holds `count` textures ready for the tiles of an update to come, made
  // by makeAhead() and kept, through release(), until tiles take them: each
  // new texture costs the driver fresh memory, enough to make a whole-screen
  // update slow. 0 gives back what no tile took.
  void holdAhead(int count);
  // Makes up to `atMost` of the textures holdAhead() asked for; returns how many.
  int makeAhead(int atMost);
  // Whether a tile took one of them since holdAhead().
  bool aheadTaken() const { return aheadTaken_; }
  // How many tiles the picture of the last reset has, and one of this size would.
  int tileCount() const { return columns_ * rows_; }
  static int tilesFor(int width, int height);
  bool held() const { return !tiles_.empty(); }
  // The size of the last reset, still known after a release.
  int width() const { return width_; }
  int height() const { return height_; }

  // Puts `pixels` there with their top-left at (x, y), cut to the picture.
  // Returns how many tile textures were written.
  int update(const media::Bitmap& pixels, int x, int y);

  // Draws the parts of the picture in `areas` (its own pixels) into the
  // target, scaled by (sx, sy), blended with `blend` at `alpha` (0-255).
  // Tiles that land wholly outside `within` (target pixels, the clip the
  // caller set) are left out.
  void draw(std::span<const PixelRect> areas, const PixelRect& within, double sx, double sy, int blend,
            uint8_t alpha);
  // How many draw calls draw() makes for these areas.
  int drawCount(std::span<const PixelRect> areas) const;

  // What the tiles hold, for tests and figures.
  int texturesHeld() const;
  int sparesKept() const { return static_cast<int>(spares_.size()); }

 private:
  struct Tile {
    SDL_Texture* texture = nullptr;
    // The one premultiplied value of every pixel when there is no texture.
    uint32_t value = 0;
  };

  PixelRect tileRect(int column, int row) const;
  Tile& tileAt(int column, int row) { return tiles_[static_cast<std::size_t>(row) * columns_ + column]; }
  // The tiles any pixel of `area` lies in, as [c0, c1) x [r0, r1).
  PixelRect tilesUnder(const PixelRect& area) const;
  bool giveTexture(Tile& tile);
  SDL_Texture* makeTexture();
  std::size_t sparesToKeep() const;
  void takeTexture(Tile& tile);
  // Writes the rows at `from` (`stride` bytes apart) to the part `to` of
  // `tile`, both in picture pixels.
  void upload(SDL_Texture* texture, const PixelRect& tile, const PixelRect& to, const uint32_t* from, int stride);
  // A premultiplied `value` over `rect` of the picture.
  void fill(uint32_t value, const PixelRect& rect, double sx, double sy, int blend, uint8_t alpha);

  SDL_Renderer* renderer_;
  bool premultiplied_;
  int width_ = 0, height_ = 0;
  int columns_ = 0, rows_ = 0;
  std::vector<Tile> tiles_;
  std::vector<SDL_Texture*> spares_;
  // Of the spares, how many were asked for ahead and are not yet taken.
  int ahead_ = 0;
  bool aheadTaken_ = false;
  // A whole tile of one value going up, and rows made as the textures keep them.
  std::vector<uint32_t> scratch_;
  std::vector<uint32_t> texels_;
};

}  // namespace gpu
