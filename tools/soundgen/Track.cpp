/*
 * Adds voices into two float channels of equal length. A looping track wraps frame positions,
 * while a plain one drops those outside it.
 */
#include "Track.h"

#include <cmath>

namespace soundgen {

Track::Track(long frames, bool looping)
    : left_(static_cast<size_t>(frames), 0.0f), right_(static_cast<size_t>(frames), 0.0f), looping_(looping) {}

void Track::add(long frame, float left, float right) {
  const long n = frames();
  if (looping_) {
    frame %= n;
    // The remainder keeps the sign of frame: with n = 100, -30 stays -30 and becomes 70 here.
    if (frame < 0) frame += n;
  } else if (frame < 0 || frame >= n) {
    return;
  }
  left_[static_cast<size_t>(frame)] += left;
  right_[static_cast<size_t>(frame)] += right;
}

void Track::addPanned(long frame, float mono, float pan) {
  // Constant-power pan.
  const double angle = (pan + 1.0) * 0.25 * M_PI;
  add(frame, mono * static_cast<float>(std::cos(angle)), mono * static_cast<float>(std::sin(angle)));
}

}  // namespace soundgen
