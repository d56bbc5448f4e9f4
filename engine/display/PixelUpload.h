#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace gpu {

// Sends w x h premultiplied pixels, rows `stride` bytes apart, into `area`
// of a texture (null: all of it). A back end that blends only straight
// alpha gets them unpremultiplied, made in `scratch`.
void uploadPixels(SDL_Texture* texture, const SDL_Rect* area, const uint32_t* pixels, int stride, int w, int h,
                  bool premultiplied, std::vector<uint32_t>& scratch);

}  // namespace gpu
