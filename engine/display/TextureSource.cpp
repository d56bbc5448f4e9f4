/*
 * Wraps each kind of pixel source in a closure, built through reader(), that load() runs when the
 * pixels are needed.
 */
#include "display/TextureSource.h"

#include <memory>

#include "media/ImageFile.h"
#include "media/PackedBitmap.h"

namespace gpu {

TextureSource TextureSource::file(std::filesystem::path picture) {
  return reader([picture = std::move(picture)]() -> media::BitmapPtr { return media::loadImageFile(picture).bitmap; });
}

TextureSource TextureSource::keptBitmap(media::BitmapPtr bitmap) {
  return reader([bitmap = std::move(bitmap)]() -> media::BitmapPtr {
    // Tested at each load, since the bitmap may be released after the source was made.
    return bitmap && !bitmap->disposed() ? bitmap : nullptr;
  });
}

TextureSource TextureSource::packed(const media::Bitmap& bitmap) {
  // Held by shared pointer, so copies of the source share one packed bitmap.
  auto copy = std::make_shared<const media::PackedBitmap>(bitmap);
  return reader([copy = std::move(copy)] { return copy->unpack(); });
}

TextureSource TextureSource::reader(std::function<media::BitmapPtr()> read) {
  TextureSource s;
  s.read_ = std::move(read);
  return s;
}

}  // namespace gpu
