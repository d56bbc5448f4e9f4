/*
 * Arranges items in rows and copies their pixels to one canvas. Placement comes first: the other
 * two functions read the x and y it writes.
 */
#include "game/textureAtlas/ShelfLayout.h"

#include <algorithm>

namespace game {

void layOutShelves(std::vector<TextureItem>& items, double rowWidth) {
  int x = 0, y = 0, rowHeight = 0;
  for (TextureItem& item : items) {
    // With rowWidth 10, widths 4 and 5 land at x 0 and 5, as 5 + 5 just fits; the next starts a
    // row. An item wider than rowWidth is still placed, at x 0.
    if (x + item.width > rowWidth) {
      x = 0;
      y += rowHeight;
      rowHeight = 0;
    }
    if (item.height + 1 > rowHeight) rowHeight = item.height + 1;
    item.x = x;
    item.y = y;
    x += item.width + 1;
  }
}

int shelvesBottom(const std::vector<TextureItem>& items) {
  int bottom = 0;
  for (const TextureItem& item : items) bottom = std::max(bottom, item.y + item.height);
  return bottom;
}

media::BitmapPtr paintItems(const std::vector<TextureItem>& items, double width, double height) {
  // Items never overlap, so blitting them is drawing them onto the empty canvas.
  auto canvas = std::make_shared<media::Bitmap>(width, height, true, 0);
  for (const TextureItem& item : items)
    canvas->copyPixels(*item.graphic, item.graphic->rect(), core::Point{double(item.x), double(item.y)});
  return canvas;
}

}  // namespace game
