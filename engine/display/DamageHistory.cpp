#include "display/DamageHistory.h"

namespace gpu {

void DamageHistory::frameDrawn(const DamageRegion& changed) {
  // A whole frame (as after a resize) holds every change before it.
  if (!drawnSincePresent_ || changed.whole()) {
    drawn_ = changed;
  } else {
    for (const PixelRect& r : changed.rects()) drawn_.add(r);
  }
  drawnSincePresent_ = true;
}

void DamageHistory::framePresented() {
  for (int i = maxPresents - 1; i > 0; --i) presented_[i] = presented_[i - 1];
  presented_[0].showedLastDrawn = drawnSincePresent_;
  if (drawnSincePresent_) presented_[0].changed = drawn_;
  else presented_[0].changed.reset(0, 0);
  if (known_ < maxPresents) ++known_;
  drawnSincePresent_ = false;
}

bool DamageHistory::addMissedBy(int age, DamageRegion& into) const {
  if (age < 1) return false;
  if (drawnSincePresent_ || age == 1) return true;
  // A buffer shown with nothing drawn into it first holds some older frame.
  if (age > known_ || !presented_[age - 1].showedLastDrawn) return false;
  for (int i = 0; i < age - 1; ++i) {
    if (presented_[i].changed.whole()) return false;
    for (const PixelRect& r : presented_[i].changed.rects()) into.add(r);
  }
  return true;
}

}  // namespace gpu
