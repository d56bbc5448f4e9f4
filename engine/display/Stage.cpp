/*
 * Runs the per-frame pass in two phases, collecting listeners and then calling them, and makes the
 * stage's own rectangle the fallback target for touches.
 */
#include "display/Stage.h"

#include <utility>
#include <vector>

#include "core/Faults.h"
#include "core/Snapshot.h"

namespace gpu {

void Stage::advanceFrame() {
  core::Snapshot<std::pair<DisplayObjectPtr, std::shared_ptr<FrameEntry>>> due;
  forEachInSubtree([&](DisplayObject& o) {
    for (const auto& entry : o.frameListeners_) due.items().emplace_back(o.shared_from_this(), entry);
  });
  for (const auto& [object, entry] : due) {
    // Tested at each turn, not while collecting, since an earlier listener may have changed any of
    // the three.
    if (!entry->alive || object->disposed() || object->stage() != this) continue;
    core::guarded("a per-frame listener", entry->listener);
  }
}

DisplayObject* Stage::hitTest(Point local) {
  if (DisplayObject* hit = Sprite::hitTest(local)) return hit;
  if (!visible() || !touchable()) return nullptr;
  return Rect{0, 0, stageWidth_, stageHeight_}.contains(local) ? this : nullptr;
}

}  // namespace gpu
