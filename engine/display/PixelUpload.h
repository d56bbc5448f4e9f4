#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace gpu {

// The format of the textures that uploadPixels() fills: premultiplied
// texels are kept red first in memory, the order GL drivers store as it
// comes (the bitmaps' own order costs them a conversion texel by texel);
// straight alpha stays in the bitmaps' order, for SDL's software renderer.
SDL_PixelFormatEnum texelFormat(bool premultiplied);

// Sends w x h premultiplied pixels, rows `stride` bytes apart, into `area`
// of a texture of texelFormat(premultiplied) (null: all of it). They go as
// the texture keeps them, made a few rows at a time in `scratch`.
void uploadPixels(SDL_Texture* texture, const SDL_Rect* area, const uint32_t* pixels, int stride, int w, int h,
                  bool premultiplied, std::vector<uint32_t>& scratch);

}  // namespace gpu
