#pragma once

#include <vector>

#include "game/textureAtlas/TextureItem.h"
#include "media/Bitmap.h"

namespace game {

// Places the items in list order in rows of at most rowWidth, left to
// right, with a one-pixel gap right of every item and below every row (a
// row is its tallest item plus one high). There is no vertical limit.
void layOutShelves(std::vector<TextureItem>& items, double rowWidth);

// How far down the placed items reach: the height of the canvas that holds them.
int shelvesBottom(const std::vector<TextureItem>& items);

// A transparent canvas of that size with every placed item drawn on it.
media::BitmapPtr paintItems(const std::vector<TextureItem>& items, double width, double height);

}  // namespace game
