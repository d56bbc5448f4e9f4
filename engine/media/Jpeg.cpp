#include "media/Jpeg.h"

#include <turbojpeg.h>

#include <bit>
#include <memory>
#include <new>
#include <string>

namespace media {

namespace {

struct HandleDeleter {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleDeleter>;

// The byte order of a native-endian 0xAARRGGBB word.
constexpr int nativeArgbFormat = std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB;

std::string turboError(void* handle) { return std::string("jpeg: ") + tjGetErrorStr2(handle); }

// The decoder's smallest scale of at least `least`, and never above whole size.
tjscalingfactor scaleFor(double least) {
  tjscalingfactor chosen{1, 1};
  int count = 0;
  const tjscalingfactor* factors = tjGetScalingFactors(&count);
  for (int i = 0; factors && i < count; ++i) {
    const tjscalingfactor f = factors[i];
    const double value = static_cast<double>(f.num) / f.denom;
    if (value >= least && value <= 1 && value < static_cast<double>(chosen.num) / chosen.denom) chosen = f;
  }
  return chosen;
}

}  // namespace

ImageResult decodeJpeg(std::span<const uint8_t> bytes, double leastScale) {
  Handle handle(tjInitDecompress());
  if (!handle) return ImageResult::failure("jpeg: cannot start the decoder");
  if (bytes.empty()) return ImageResult::failure("jpeg: no data");

  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(handle.get(), bytes.data(), bytes.size(), &width, &height, &subsampling, &colorspace) != 0)
    return ImageResult::failure(turboError(handle.get()));
  if (width <= 0 || height <= 0 || width > maxImageSide || height > maxImageSide ||
      static_cast<long long>(width) * height > maxImagePixels)
    return ImageResult::failure("jpeg: unsupported size " + std::to_string(width) + "x" + std::to_string(height));
  if (colorspace == TJCS_CMYK || colorspace == TJCS_YCCK) return ImageResult::failure("jpeg: CMYK is not supported");

  const tjscalingfactor scale = scaleFor(leastScale);
  const int scaledWidth = TJSCALED(width, scale), scaledHeight = TJSCALED(height, scale);
  try {
    auto bitmap = std::make_shared<Bitmap>(scaledWidth, scaledHeight, false, 0xFF000000u);
    // A truncated file decodes with a warning and grey rows; the game would
    // show a damaged picture, so treat warnings as errors too.
    if (tjDecompress2(handle.get(), bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(bitmap->data()),
                      scaledWidth, bitmap->strideBytes(), scaledHeight, nativeArgbFormat, TJFLAG_STOPONWARNING) != 0)
      return ImageResult::failure(turboError(handle.get()));
    // Measured on the whole pixels made, so that the bitmap spans the stored
    // picture exactly: an edge block cut short gives one part-covered pixel.
    return {bitmap, {}, static_cast<double>(scaledWidth) / width};
  } catch (const std::bad_alloc&) {
    return ImageResult::failure("jpeg: out of memory for " + std::to_string(width) + "x" + std::to_string(height));
  }
}

}  // namespace media
