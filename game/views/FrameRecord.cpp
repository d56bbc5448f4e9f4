#include "game/views/FrameRecord.h"

namespace game {

void applyFrameRecord(const FrameRecord& record, gpu::Sprite& container, gpu::DisplayObject* fixedPart, double k,
                      bool applyAlpha) {
  gpu::DisplayObject* part = fixedPart;
  // A fixed part's track poses that part; targets in its records are not read.
  if (!fixedPart && record.target) {
    if (record.hideTarget && record.hideTarget->parent()) record.hideTarget->removeFromParent();
    container.addChild(record.target);
    part = record.target.get();
  }
  if (!part) return;
  part->setTransformationMatrix({record.matrixA, record.matrixB, record.matrixC, record.matrixD, record.matrixTX,
                                 record.matrixTY});
  part->setX(record.x * k);
  part->setY(record.y * k);
  if (applyAlpha && record.alpha) part->setAlpha(*record.alpha);
}

}  // namespace game
