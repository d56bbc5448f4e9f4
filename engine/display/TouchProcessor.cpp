#include "display/TouchProcessor.h"

#include <vector>

#include "core/Snapshot.h"
#include "display/Sprite.h"

namespace gpu {

void TouchProcessor::bubble(const DisplayObjectPtr& target, const Touch& touch) {
  // Handlers may re-parent or dispose what they touch: fix the path first.
  core::Snapshot<DisplayObjectPtr> path;
  for (DisplayObject* o = target.get(); o; o = o->parent()) path.items().push_back(o->shared_from_this());
  // The event's list borrows the kept buffer, so a move allocates nothing.
  std::vector<Touch> touches = std::move(touchBuffer_);
  touches.assign(1, touch);
  TouchEvent event(std::move(touches));
  event.target = target.get();
  for (const auto& o : path) {
    o->dispatchEvent(event);
    if (event.propagationStopped) break;
  }
  event.touches.clear();
  touchBuffer_ = std::move(event.touches);
}

DisplayObjectPtr TouchProcessor::process(int id, TouchPhase phase, Point stagePoint) {
  DisplayObjectPtr target;
  if (phase == TouchPhase::Began) {
    DisplayObject* hit = stage_.hitTest(stagePoint);
    if (hit) target = hit->shared_from_this();
    if (target) active_[id] = target; else active_.erase(id);
  } else {
    const auto found = active_.find(id);
    if (found == active_.end()) return nullptr;
    target = found->second;
    if (phase == TouchPhase::Ended) active_.erase(found);
  }
  if (target && !target->disposed()) bubble(target, Touch{id, phase, stagePoint, target});
  return target;
}

}  // namespace gpu
