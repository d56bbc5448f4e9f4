#include "display/PixelUpload.h"

#include <algorithm>

#include "media/Bitmap.h"

namespace gpu {
namespace {

// Rows are converted and sent this many texels at most at a time: a tile
// at once, a page in strips, and never a second copy of a whole page.
constexpr int kTexelsPerUpload = 256 * 256;

uint32_t redFirst(uint32_t argb) { return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16); }

}  // namespace

SDL_PixelFormatEnum texelFormat(bool premultiplied) {
  return premultiplied ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
}

void uploadPixels(SDL_Texture* texture, const SDL_Rect* area, const uint32_t* pixels, int stride, int w, int h,
                  bool premultiplied, std::vector<uint32_t>& scratch) {
  if (w <= 0 || h <= 0) return;
  const SDL_Rect whole = area ? *area : SDL_Rect{0, 0, w, h};
  const int rowsAtOnce = std::clamp(kTexelsPerUpload / w, 1, h);
  scratch.resize(static_cast<std::size_t>(w) * rowsAtOnce);
  for (int top = 0; top < h; top += rowsAtOnce) {
    const int rows = std::min(rowsAtOnce, h - top);
    for (int y = 0; y < rows; ++y) {
      const auto* from = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                           static_cast<std::ptrdiff_t>(top + y) * stride);
      uint32_t* into = scratch.data() + static_cast<std::size_t>(y) * w;
      if (premultiplied) std::transform(from, from + w, into, redFirst);
      else std::transform(from, from + w, into, media::Bitmap::unpremultiply);
    }
    const SDL_Rect part{whole.x, whole.y + top, w, rows};
    SDL_UpdateTexture(texture, &part, scratch.data(), w * 4);
  }
}

}  // namespace gpu
