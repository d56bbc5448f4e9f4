#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "media/ImageResult.h"
#include "media/WorkerQueue.h"

namespace media {

// Loads packaged pictures (PNG or JPEG) one at a time, off the main thread.
// One loader serves every load; it holds the last picture it loaded until
// unload(). Every operation is safe on an idle loader.
class PictureLoader {
 public:
  using Callback = std::function<void(const ImageResult&)>;

  // onLoaded runs once on a later loop turn, with the picture or the reason
  // there is none. A load already in progress is closed first. A JPEG that
  // will be shown at `leastScale` or smaller may come decoded smaller
  // (see decodeJpeg).
  void load(std::filesystem::path file, Callback onLoaded, double leastScale = 1);
  bool loading() const { return pending_.has_value(); }
  // The picture of the last completed load; null after unload or a failure.
  const BitmapPtr& picture() const { return picture_; }

  // Stops a load in progress: its callback never runs.
  void close();
  // Drops the held picture (it is not disposed: a receiver may still use it).
  void unload();
  // close and unload.
  void cancel();

 private:
  BitmapPtr picture_;
  std::optional<WorkerQueue::Ticket> pending_;
  WorkerQueue worker_;
};

}  // namespace media
