// A cached atlas description read over its page, then every region handed
// out, as the game does with a cache page it loads back.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "display/Renderer.h"
#include "display/Texture.h"
#include "display/TextureAtlas.h"
#include "media/Bitmap.h"
#include "platform/Window.h"

namespace {

const gpu::TexturePtr& page() {
  static plat::Window window(plat::Window::Options{"fuzz", 64, 64, false});
  static gpu::Renderer renderer(window.sdlWindow());
  static const gpu::TexturePtr page =
      gpu::Texture::fromBitmap(renderer, std::make_shared<media::Bitmap>(256, 256, true, 0xFFFFFFFF));
  return page;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  try {
    const gpu::TextureAtlas atlas(page(), std::string_view(reinterpret_cast<const char*>(data), size));
    for (const std::string& name : atlas.names()) {
      const gpu::TexturePtr region = atlas.texture(name);
      region->width();
      region->height();
      region->regionOnPage();
      region->regionOffset();
    }
  } catch (const std::runtime_error&) {
    // Refused with a reason: the outcome wanted for a damaged description.
  }
  return 0;
}
