#pragma once

#include <memory>
#include <optional>

#include "display/DisplayObject.h"
#include "display/Sprite.h"

namespace game {

// One frame of one animated part, as the editor exported it.
struct FrameRecord {
  bool visible = true;
  // Image-swapping tracks: the image to take off when `target` comes on.
  std::shared_ptr<gpu::DisplayObject> hideTarget;
  // Image-swapping tracks: the image this record shows and poses.
  std::shared_ptr<gpu::DisplayObject> target;
  double x = 0, y = 0;
  // The editor's reading of the matrix; they take no part in the pose.
  double scaleX = 1, scaleY = 1, rotation = 0;
  double matrixA = 1, matrixB = 0, matrixC = 0, matrixD = 1;
  double matrixTX = 0, matrixTY = 0;
  // Only in tracks that fade.
  std::optional<double> alpha;
};

// Poses one part from one record at ratio k: the matrix sets the whole
// transform, then the position becomes (x * k, y * k); a record with an alpha
// sets the opacity. With no fixed part the track swaps images in
// `container` first: the record's hideTarget comes off (if shown) and its
// target goes on top and is posed. With a fixed part, that part is posed and
// any target in the record is ignored.
void applyFrameRecord(const FrameRecord& record, gpu::Sprite& container, gpu::DisplayObject* fixedPart, double k,
                      bool applyAlpha);

}  // namespace game
