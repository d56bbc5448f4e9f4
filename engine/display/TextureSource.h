#pragma once

#include <filesystem>
#include <functional>

#include "media/Bitmap.h"

namespace gpu {

// Where a texture's pixels come from again after the graphics context was
// lost: a PNG file (in app storage or packaged), a bitmap that is kept, a
// packed copy of one, or any reader. With a file or packed source the
// bitmap may be released right after the upload.
class TextureSource {
 public:
  TextureSource() = default;  // none: the texture cannot come back

  static TextureSource file(std::filesystem::path picture);
  static TextureSource keptBitmap(media::BitmapPtr bitmap);
  // Deflates the pixels now; a lost texture unpacks them again.
  static TextureSource packed(const media::Bitmap& bitmap);
  static TextureSource reader(std::function<media::BitmapPtr()> read);

  bool empty() const { return !read_; }
  // The pixels now, or nullptr when the source can no longer give them
  // (missing or corrupt file, released bitmap).
  media::BitmapPtr load() const { return read_ ? read_() : nullptr; }

 private:
  std::function<media::BitmapPtr()> read_;
};

}  // namespace gpu
