/*
 * Turns the moves of two fingers into signed angle steps. The pair is the first two entries of
 * fingers_, which keeps touch order; both exist while active_ is set. Each step is measured from
 * lastAngle_.
 */
#include "display/RotateGesture.h"

#include <cmath>
#include <numbers>

namespace gpu {

double RotateGesture::currentAngle() const {
  // Stage y grows downwards, so a growing atan2 turns clockwise on screen.
  return std::atan2(fingers_[1].at.y - fingers_[0].at.y, fingers_[1].at.x - fingers_[0].at.x);
}

void RotateGesture::began(int id, Point p, double) {
  fingers_.push_back({id, p});
  if (!active_ && fingers_.size() >= 2) {
    active_ = true;
    lastAngle_ = currentAngle();
    onBegan.dispatch();
  }
}

void RotateGesture::moved(int id, Point p, double) {
  for (Finger& f : fingers_)
    if (f.id == id) f.at = p;
  if (!active_ || (fingers_[0].id != id && fingers_[1].id != id)) return;
  const double angle = currentAngle();
  double delta = angle - lastAngle_;
  // atan2 jumps a full turn at pi. From 3.1 to -3.1 delta is -6.2; adding 2 pi leaves about 0.083,
  // the short way round.
  if (delta > std::numbers::pi) delta -= 2 * std::numbers::pi;
  if (delta <= -std::numbers::pi) delta += 2 * std::numbers::pi;
  if (delta == 0) return;
  lastAngle_ = angle;
  onChanged.dispatch(delta);
}

void RotateGesture::ended(int id) {
  // Erasing keeps the order, so a third finger moves up into the pair.
  std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
  if (active_ && fingers_.size() < 2) {
    active_ = false;
    onEnded.dispatch();
  } else if (active_) {
    lastAngle_ = currentAngle();  // a new pair: measure from here
  }
}

void RotateGesture::cancelled() {
  fingers_.clear();
  if (active_) {
    active_ = false;
    onEnded.dispatch();
  }
}

void RotateGesture::disconnect() {
  fingers_.clear();
  active_ = false;
  onBegan.removeAll();
  onChanged.removeAll();
  onEnded.removeAll();
}

}  // namespace gpu
