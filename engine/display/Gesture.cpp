/*
 * Passes touches to the gesture recognisers. GestureInput takes owning pointers to the gestures
 * still in use and feeds each touch to them in turn. A gesture decides when a touch begins whether
 * to own it, and afterwards follows only the ids it owns until they end or are cancelled.
 */
#include "display/Gesture.h"

#include <algorithm>

#include "core/Snapshot.h"
#include "display/Sprite.h"

namespace gpu {

namespace {
// Climbs from the object through its parents; a null object is inside nothing.
bool inside(const DisplayObject* object, const DisplayObject& target) {
  for (const DisplayObject* o = object; o; o = o->parent())
    if (o == &target) return true;
  return false;
}
}  // namespace

void Gesture::feed(int id, TouchPhase phase, Point stagePoint, const DisplayObject* hitAtBegan, double nowMillis) {
  if (disposed_) return;
  const auto owned = std::find(owned_.begin(), owned_.end(), id);
  if (phase == TouchPhase::Began) {
    const DisplayObjectPtr target = target_.lock();
    if (owned != owned_.end() || !target || target->disposed() || !inside(hitAtBegan, *target)) return;
    owned_.push_back(id);
    began(id, stagePoint, nowMillis);
    return;
  }
  if (owned == owned_.end()) return;
  if (phase == TouchPhase::Moved) {
    moved(id, stagePoint, nowMillis);
  } else {
    // The id goes before ended() runs, so a cancel from within that call no longer counts this
    // touch.
    owned_.erase(owned);
    ended(id);
  }
}

void Gesture::cancel() {
  if (owned_.empty()) return;
  // Cleared first, so that a nested cancel() finds nothing and returns.
  owned_.clear();
  cancelled();
}

void Gesture::dispose() {
  if (disposed_) return;
  disposed_ = true;
  owned_.clear();
  disconnect();
}

void GestureInput::live(std::vector<std::shared_ptr<Gesture>>& out) {
  std::erase_if(gestures_, [&](const std::weak_ptr<Gesture>& w) {
    auto g = w.lock();
    if (!g || g->disposed()) return true;
    out.push_back(std::move(g));
    return false;
  });
}

void GestureInput::feed(int id, TouchPhase phase, Point stagePoint, const DisplayObject* hitAtBegan,
                        double nowMillis) {
  // The snapshot owns its gestures, so a handler may add, drop or dispose of one without upsetting
  // this loop.
  core::Snapshot<std::shared_ptr<Gesture>> gestures;
  live(gestures.items());
  for (const auto& g : gestures) g->feed(id, phase, stagePoint, hitAtBegan, nowMillis);
}

void GestureInput::cancelAll() {
  core::Snapshot<std::shared_ptr<Gesture>> gestures;
  live(gestures.items());
  for (const auto& g : gestures) g->cancel();
}

}  // namespace gpu
