// JPEG bytes as a level picture, decoded whole and as small as a device
// shows it, where the decoder's scaled transform and a short edge block meet.
#include <cstddef>
#include <cstdint>
#include <span>

#include "media/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span bytes(data, size);
  media::decodeJpeg(bytes);
  media::decodeJpeg(bytes, 0.3);
  return 0;
}
