// JPEG bytes as a level picture.
#include <cstddef>
#include <cstdint>
#include <span>

#include "media/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  media::decodeJpeg(std::span(data, size));
  return 0;
}
