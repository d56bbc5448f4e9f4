/*
 * Keeps one stroke per touch id and tests each move against where and when it began.
 */
#include "display/SwipeGesture.h"

#include <cmath>

namespace gpu {

void SwipeGesture::began(int id, Point p, double nowMillis) { strokes_[id] = Stroke{p, nowMillis}; }

void SwipeGesture::moved(int id, Point p, double nowMillis) {
  const auto found = strokes_.find(id);
  if (found == strokes_.end() || found->second.done) return;
  Stroke& s = found->second;
  if (nowMillis - s.startMillis > maxMillis) {
    s.done = true;  // too slow to be a swipe
    return;
  }
  const double dx = p.x - s.start.x, dy = p.y - s.start.y;
  // A dx of -50 with a dy of 20 passes, as 20 is under 25.
  if (std::fabs(dx) >= minDistance && std::fabs(dy) < std::fabs(dx) / 2) {
    // Marked before the dispatch, because a handler may erase the stroke and leave s dangling.
    s.done = true;
    onSwipe.dispatch(dx);
  }
}

void SwipeGesture::disconnect() {
  strokes_.clear();
  onSwipe.removeAll();
}

}  // namespace gpu
