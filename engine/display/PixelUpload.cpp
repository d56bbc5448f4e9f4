#include "display/PixelUpload.h"

#include "media/Bitmap.h"

namespace gpu {

void uploadPixels(SDL_Texture* texture, const SDL_Rect* area, const uint32_t* pixels, int stride, int w, int h,
                  bool premultiplied, std::vector<uint32_t>& scratch) {
  if (premultiplied) {
    SDL_UpdateTexture(texture, area, pixels, stride);
    return;
  }
  scratch.resize(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* from = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * stride);
    uint32_t* into = scratch.data() + static_cast<std::size_t>(y) * w;
    for (int x = 0; x < w; ++x) into[x] = media::Bitmap::unpremultiply(from[x]);
  }
  SDL_UpdateTexture(texture, area, scratch.data(), w * 4);
}

}  // namespace gpu
