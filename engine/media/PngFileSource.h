#pragma once

#include <filesystem>
#include <functional>

#include "media/ImageResult.h"
#include "media/WorkerQueue.h"

namespace media {

// A PNG file that a texture is made from and can be rebuilt from, for
// instance after the render device was lost. Knows nothing of textures.
class PngFileSource {
 public:
  explicit PngFileSource(std::filesystem::path file) : file_(std::move(file)) {}

  const std::filesystem::path& file() const { return file_; }

  // Decodes the file off the main thread. Each call is answered once, in
  // order, on a later loop turn; none is answered after the source is gone.
  void loadAsync(std::function<void(const ImageResult&)> onLoaded);
  // Decodes the file now.
  ImageResult reloadSync() const;

 private:
  std::filesystem::path file_;
  WorkerQueue worker_;
};

}  // namespace media
