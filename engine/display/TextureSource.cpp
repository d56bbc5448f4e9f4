#include "display/TextureSource.h"

#include "media/ImageFile.h"

namespace gpu {

TextureSource TextureSource::file(std::filesystem::path picture) {
  return reader([picture = std::move(picture)]() -> media::BitmapPtr { return media::loadImageFile(picture).bitmap; });
}

TextureSource TextureSource::keptBitmap(media::BitmapPtr bitmap) {
  return reader([bitmap = std::move(bitmap)]() -> media::BitmapPtr {
    return bitmap && !bitmap->disposed() ? bitmap : nullptr;
  });
}

TextureSource TextureSource::reader(std::function<media::BitmapPtr()> read) {
  TextureSource s;
  s.read_ = std::move(read);
  return s;
}

}  // namespace gpu
