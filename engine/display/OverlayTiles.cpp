/*
 * Keeps a picture as tiles, uploading and drawing only those that need it. An update is cut along
 * the tile grid: a tile covered whole by one value gives up its texture and keeps the value, and a
 * varied one gets a texture from the spares or a new one. Drawing walks the same grid and either
 * copies from the texture or fills a rectangle with the value. Textures move between the tiles and
 * the spare list, and the count held ahead decides how many spares are kept. A reset must come
 * before any update, since without tiles both updating and drawing do nothing.
 */
#include "display/OverlayTiles.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "display/PixelUpload.h"

namespace gpu {
namespace {

// Enough to take a spinner's or a button's tiles back and forth without
// churning textures, little enough to hold next to nothing once a busy
// screen has gone.
constexpr std::size_t kMaxSpares = 4;

// Adding 127 rounds to the nearest step: 200 at alpha 128 is 25727 / 255, which gives 100. Alpha
// 255 leaves the channel as it was.
uint8_t scaled(uint32_t channel, uint8_t alpha) { return static_cast<uint8_t>((channel * alpha + 127) / 255); }

// Whether every pixel of `area` (picture pixels, the bitmap's top-left at
// picture (x, y)) is the same; if so, `value` is it.
bool oneValue(const media::Bitmap& pixels, int x, int y, const PixelRect& area, uint32_t* value) {
  // Read before any bounds are looked at, so the area must be non-empty and lie inside the bitmap;
  // update() passes only such parts.
  const uint32_t first = pixels.row(area.y0 - y)[area.x0 - x];
  for (int py = area.y0; py < area.y1; ++py) {
    const uint32_t* row = pixels.row(py - y) + (area.x0 - x);
    for (int i = 0, n = area.x1 - area.x0; i < n; ++i)
      if (row[i] != first) return false;
  }
  *value = first;
  return true;
}

// Where a rectangle of overlay pixels lands on the output.
SDL_FRect onOutput(const PixelRect& rect, double sx, double sy) {
  // The size is the difference of the scaled edges, so neighbours meet without a gap or overlap
  // beyond float rounding: at scale 1.5 the first tile spans 0 to 384 and the next starts at 384.
  return {static_cast<float>(rect.x0 * sx), static_cast<float>(rect.y0 * sy),
          static_cast<float>(rect.x1 * sx - rect.x0 * sx), static_cast<float>(rect.y1 * sy - rect.y0 * sy)};
}

}  // namespace

OverlayTiles::OverlayTiles(SDL_Renderer* renderer, bool premultiplied)
    : renderer_(renderer), premultiplied_(premultiplied) {}

OverlayTiles::~OverlayTiles() {
  // With nothing held ahead any more, the release that follows keeps no spare, so every texture is
  // destroyed.
  holdAhead(0);
  release();
}

void OverlayTiles::reset(int width, int height) {
  // Must run before the tiles are replaced below, or the textures they point to would be lost.
  // Those beyond the spare limit are destroyed.
  for (Tile& tile : tiles_) takeTexture(tile);
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // Rounded up, so a partly filled last column counts: a width of 600 gives 855 / 256, which is 3
  // columns.
  columns_ = (width_ + kTileSize - 1) / kTileSize;
  rows_ = (height_ + kTileSize - 1) / kTileSize;
  tiles_.assign(static_cast<std::size_t>(columns_) * rows_, Tile{});
}

void OverlayTiles::release() {
  for (Tile& tile : tiles_)
    if (tile.texture) SDL_DestroyTexture(tile.texture);
  tiles_.clear();
  // Only as many spares stay as are still held ahead. Without any, even the usual few go.
  const auto kept = std::min(spares_.size(), static_cast<std::size_t>(ahead_));
  for (std::size_t i = kept; i < spares_.size(); ++i) SDL_DestroyTexture(spares_[i]);
  spares_.resize(kept);
}

int OverlayTiles::tilesFor(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  return ((width + kTileSize - 1) / kTileSize) * ((height + kTileSize - 1) / kTileSize);
}

void OverlayTiles::holdAhead(int count) {
  ahead_ = std::max(0, count);
  aheadTaken_ = false;
  // Lowering the count frees the surplus at once, but down to the usual few spares and not to
  // zero.
  while (spares_.size() > sparesToKeep()) {
    SDL_DestroyTexture(spares_.back());
    spares_.pop_back();
  }
}

int OverlayTiles::makeAhead(int atMost) {
  int made = 0;
  // Textures given back by tiles count too: with 4 spares already there and 10 asked for, at most
  // 6 are made.
  while (made < atMost && spares_.size() < static_cast<std::size_t>(ahead_)) {
    SDL_Texture* texture = makeTexture();
    // A failed creation ends this round; a later call tries again for the rest.
    if (!texture) break;
    spares_.push_back(texture);
    ++made;
  }
  return made;
}

std::size_t OverlayTiles::sparesToKeep() const { return std::max(kMaxSpares, static_cast<std::size_t>(ahead_)); }

SDL_Texture* OverlayTiles::makeTexture() {
  // Every texture is of the whole tile size, so any spare fits any tile;
  // an edge tile uses its top-left part.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, texelFormat(premultiplied_), SDL_TEXTUREACCESS_STATIC, kTileSize, kTileSize);
  // Nearest: a texel beyond an edge tile's part is never sampled.
  if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  return texture;
}

PixelRect OverlayTiles::tileRect(int column, int row) const {
  return PixelRect{column * kTileSize, row * kTileSize, std::min(width_, (column + 1) * kTileSize),
                   std::min(height_, (row + 1) * kTileSize)};
}

PixelRect OverlayTiles::tilesUnder(const PixelRect& area) const {
  if (!held()) return {};
  const PixelRect in = area.intersected({0, 0, width_, height_});
  if (in.empty()) return {};
  // The end comes from the last pixel inside, not from the edge past it: pixels 255 to 257 touch
  // tiles 0 and 1, while 0 to 256 touch only tile 0.
  return {in.x0 / kTileSize, in.y0 / kTileSize, (in.x1 - 1) / kTileSize + 1, (in.y1 - 1) / kTileSize + 1};
}

bool OverlayTiles::giveTexture(Tile& tile) {
  if (!spares_.empty()) {
    tile.texture = spares_.back();
    spares_.pop_back();
    // Any spare taken counts as one of those held ahead, and the count drops with it, so that
    // makeAhead() does not make a replacement for it.
    if (ahead_ > 0) {
      --ahead_;
      aheadTaken_ = true;
    }
    return true;
  }
  tile.texture = makeTexture();
  return tile.texture != nullptr;
}

void OverlayTiles::takeTexture(Tile& tile) {
  if (!tile.texture) return;
  if (spares_.size() < sparesToKeep()) spares_.push_back(tile.texture);
  else SDL_DestroyTexture(tile.texture);
  tile.texture = nullptr;
}

int OverlayTiles::update(const media::Bitmap& pixels, int x, int y) {
  // From here on each part lies both in the picture and in the bitmap, which keeps the row
  // pointers below in range.
  const PixelRect to = PixelRect{x, y, x + pixels.width(), y + pixels.height()}.intersected({0, 0, width_, height_});
  if (to.empty() || !held()) return 0;
  int written = 0;
  const PixelRect cells = tilesUnder(to);
  for (int row = cells.y0; row < cells.y1; ++row) {
    for (int column = cells.x0; column < cells.x1; ++column) {
      Tile& tile = tileAt(column, row);
      const PixelRect whole = tileRect(column, row);
      const PixelRect part = whole.intersected(to);
      uint32_t value = 0;
      const bool uniform = oneValue(pixels, x, y, part, &value);
      // The only place where a tile goes back to a single value: its old content is covered
      // completely, so the texture can serve another tile.
      if (part == whole && uniform) {
        takeTexture(tile);
        tile.value = value;
        continue;
      }
      // A part alike the one value of the rest changes nothing.
      if (!tile.texture && uniform && value == tile.value) continue;
      if (!tile.texture) {
        if (!giveTexture(tile)) continue;
        // The rest of the tile keeps the value it had.
        if (part != whole) {
          // A new or reused texture holds unknown texels, so the tile's old value is written first
          // and the part goes over it. The buffer has full tile rows; an edge tile reads just the
          // start of each.
          scratch_.assign(static_cast<std::size_t>(kTileSize) * kTileSize, tile.value);
          upload(tile.texture, whole, whole, scratch_.data(), kTileSize * 4);
        }
      }
      // The source starts at the part's own first pixel: for a bitmap placed at x 200, the part in
      // the second tile begins 56 pixels into the row.
      upload(tile.texture, whole, part, pixels.row(part.y0 - y) + (part.x0 - x), pixels.strideBytes());
      ++written;
    }
  }
  return written;
}

void OverlayTiles::upload(SDL_Texture* texture, const PixelRect& tile, const PixelRect& to, const uint32_t* from,
                          int stride) {
  const SDL_Rect rect{to.x0 - tile.x0, to.y0 - tile.y0, to.x1 - to.x0, to.y1 - to.y0};
  uploadPixels(texture, &rect, from, stride, rect.w, rect.h, premultiplied_, texels_);
}

void OverlayTiles::fill(uint32_t value, const PixelRect& rect, double sx, double sy, int blend, uint8_t alpha) {
  // The stored value is premultiplied; a back end with straight alpha multiplies by alpha when
  // blending, so the colour is divided out first.
  const uint32_t v = premultiplied_ ? value : media::Bitmap::unpremultiply(value);
  // Premultiplied colour fades with its alpha, as a texel under the colour mod does.
  const uint8_t mod = premultiplied_ ? alpha : 255;
  SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(blend));
  SDL_SetRenderDrawColor(renderer_, scaled((v >> 16) & 0xFF, mod), scaled((v >> 8) & 0xFF, mod),
                         scaled(v & 0xFF, mod), scaled(v >> 24, alpha));
  const SDL_FRect to = onOutput(rect, sx, sy);
  SDL_RenderFillRectF(renderer_, &to);
}

void OverlayTiles::draw(std::span<const PixelRect> areas, const PixelRect& within, double sx, double sy, int blend,
                        uint8_t alpha) {
  const uint8_t colour = premultiplied_ ? alpha : 255;
  // The clip goes back to picture pixels, rounded outwards so that a pixel it cuts is still
  // reached: 100 to 200 at scale 1.5 becomes 66 to 134.
  const PixelRect reached{static_cast<int>(std::floor(within.x0 / sx)), static_cast<int>(std::floor(within.y0 / sy)),
                          static_cast<int>(std::ceil(within.x1 / sx)), static_cast<int>(std::ceil(within.y1 / sy))};
  for (const PixelRect& area : areas) {
    // Each piece is drawn whole, as in any other pass: only the clip cuts it.
    const PixelRect cells = tilesUnder(area.intersected(reached));
    for (int row = cells.y0; row < cells.y1; ++row) {
      for (int column = cells.x0; column < cells.x1; ++column) {
        Tile& tile = tileAt(column, row);
        // Premultiplied zero is fully transparent, so nothing would show.
        if (!tile.texture && tile.value == 0) continue;
        const PixelRect whole = tileRect(column, row);
        const PixelRect piece = whole.intersected(area);
        if (!tile.texture) {
          fill(tile.value, piece, sx, sy, blend, alpha);
          continue;
        }
        SDL_SetTextureBlendMode(tile.texture, static_cast<SDL_BlendMode>(blend));
        // The modulation stays with the texture, so it is set on each draw and never carried over
        // from an earlier alpha or a former tile.
        SDL_SetTextureColorMod(tile.texture, colour, colour, colour);
        SDL_SetTextureAlphaMod(tile.texture, alpha);
        const SDL_Rect from{piece.x0 - whole.x0, piece.y0 - whole.y0, piece.x1 - piece.x0, piece.y1 - piece.y0};
        const SDL_FRect to = onOutput(piece, sx, sy);
        SDL_RenderCopyF(renderer_, tile.texture, &from, &to);
      }
    }
  }
}

int OverlayTiles::drawCount(std::span<const PixelRect> areas) const {
  int count = 0;
  // A tile under two areas counts twice, since it is drawn once for each.
  for (const PixelRect& area : areas) {
    const PixelRect cells = tilesUnder(area);
    for (int row = cells.y0; row < cells.y1; ++row)
      for (int column = cells.x0; column < cells.x1; ++column) {
        const Tile& tile = tiles_[static_cast<std::size_t>(row) * columns_ + column];
        if (tile.texture || tile.value != 0) ++count;
      }
  }
  return count;
}

int OverlayTiles::texturesHeld() const {
  return static_cast<int>(std::count_if(tiles_.begin(), tiles_.end(), [](const Tile& t) { return t.texture; }));
}

}  // namespace gpu
