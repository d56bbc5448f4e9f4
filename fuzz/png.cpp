// PNG bytes as a cache page or a packaged picture: decoded, then encoded
// again, as the cache does with what it reads back.
#include <cstddef>
#include <cstdint>
#include <span>

#include "media/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const media::ImageResult image = media::decodePng(std::span(data, size));
  if (image) media::encodePng(*image.bitmap);
  return 0;
}
