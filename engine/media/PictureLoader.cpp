/*
 * Runs each picture load as a worker job whose continuation stores the result; the pending ticket
 * marks the load to cancel when another starts.
 */
#include "media/PictureLoader.h"

#include "media/ImageFile.h"

namespace media {

void PictureLoader::load(std::filesystem::path file, Callback onLoaded, double leastScale) {
  close();
  pending_ = worker_.submit([this, file = std::move(file), onLoaded = std::move(onLoaded), leastScale](
                                const std::atomic<bool>&) -> WorkerQueue::Continuation {
    ImageResult result = loadImageFile(file, leastScale);
    return [this, result = std::move(result), onLoaded] {
      // Cleared before the callback, so onLoaded sees an idle loader and can start the next load.
      pending_.reset();
      picture_ = result.bitmap;
      if (onLoaded) onLoaded(result);
    };
  });
}

void PictureLoader::close() {
  if (pending_) worker_.cancel(*pending_);
  pending_.reset();
}

void PictureLoader::unload() { picture_.reset(); }

void PictureLoader::cancel() {
  close();
  unload();
}

}  // namespace media
