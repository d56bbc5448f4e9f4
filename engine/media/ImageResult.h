#pragma once

#include <string>

#include "media/Bitmap.h"

namespace media {

// A decoded picture, or why there is none.
struct ImageResult {
  BitmapPtr bitmap;   // null on failure
  std::string error;  // what went wrong, for a log line; empty on success
  // The bitmap's width over that of the picture in the file: below 1 when
  // it was decoded smaller than it is stored.
  double scale = 1;

  explicit operator bool() const { return bitmap != nullptr; }

  static ImageResult failure(std::string why) { return {nullptr, std::move(why), 1}; }
};

}  // namespace media
