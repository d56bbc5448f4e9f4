/*
 * Reads a whole file and decodes it as PNG, either at once or as a worker job that runs the same
 * reload and hands its result to the callback in the continuation.
 */
#include "media/PngFileSource.h"

#include "media/FileBytes.h"
#include "media/Png.h"

namespace media {

void PngFileSource::loadAsync(std::function<void(const ImageResult&)> onLoaded) {
  worker_.submit([this, onLoaded = std::move(onLoaded)](const std::atomic<bool>&) -> WorkerQueue::Continuation {
    ImageResult result = reloadSync();
    return [result = std::move(result), onLoaded] {
      if (onLoaded) onLoaded(result);
    };
  });
}

ImageResult PngFileSource::reloadSync() const {
  std::string error;
  const auto bytes = readFileBytes(file_, error);
  if (!bytes) return ImageResult::failure(error);
  ImageResult result = decodePng(*bytes);
  // The decoder sees only bytes, so the file's name is added here.
  if (!result) result.error = file_.filename().string() + ": " + result.error;
  return result;
}

}  // namespace media
