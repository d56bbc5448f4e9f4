#pragma once

#include <functional>
#include <memory>

#include "game/LevelRecord.h"
#include "media/Bitmap.h"

namespace game {

// Holds the level being played, one row of the level table, and loads that
// level's packaged picture on request. Static only.
class ImagePrepairUtil {
 public:
  // `scale`: the picture's pixels per pixel of its file; below 1 when it
  // was decoded smaller (see requestBitmap).
  using Receiver = std::function<void(const media::BitmapPtr& picture, double scale)>;

  ImagePrepairUtil() = delete;

  // Makes the record current, unless one of the same level is held already:
  // that one stays, with the run-time state of its bubbles.
  static void prepare(std::shared_ptr<LevelRecord> record);
  static std::shared_ptr<LevelRecord> getPreparedObject();

  // Loads "images/<level>.jpg" of the current row and calls the receiver once,
  // on a later loop turn, with the picture, which is meant to be drawn
  // smoothed. A receiver of an earlier request not yet answered is dropped.
  // The picture is lent for the call only: its pixels are released after it.
  // A picture to be shown at `leastScale` of its size or smaller may come
  // decoded smaller, though never below that.
  static void requestBitmap(Receiver receiver, double leastScale = 1);

  // Back to program start: no current row, no load (for tests).
  static void reset();
};

}  // namespace game
