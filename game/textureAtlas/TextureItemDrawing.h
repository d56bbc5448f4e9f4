#pragma once

#include <string>

#include "core/Geometry.h"
#include "game/textureAtlas/TextureItem.h"
#include "vector/DisplayObject.h"

namespace game {

// Rasterises the object as it shows now in `space` (its parent; null: its
// own root) into an item of its own: the bounds' corner taken down and the
// size taken up to whole pixels, `margin` transparent pixels around, at
// least 1 x 1. The frame rectangle is frameBounds relative to the item's
// corner; the colour transform and alpha apply when preserveColor is set.
TextureItem drawTextureItem(const vec::DisplayObject& object, const vec::DisplayObject* space, unsigned margin,
                            bool preserveColor, const core::Rect& frameBounds, std::string textureName,
                            std::string frameName);

// The item drawTextureItem would make, its size and names, without its
// pixels: a page can be laid out before any item is drawn.
TextureItem measureTextureItem(const vec::DisplayObject& object, const vec::DisplayObject* space, unsigned margin,
                               const core::Rect& frameBounds, std::string textureName, std::string frameName);

// The pixels of a measured item, the object showing as it did then.
media::BitmapPtr drawTextureItemPixels(const vec::DisplayObject& object, const vec::DisplayObject* space,
                                       unsigned margin, bool preserveColor);

}  // namespace game
