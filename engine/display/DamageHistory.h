#pragma once

#include "display/DamageRegion.h"

namespace gpu {

// What changed on screen in each of the last few presented frames. A
// window buffer last drawn some presents ago is brought up to date by
// drawing again wherever anything changed since.
class DamageHistory {
 public:
  static constexpr int maxPresents = 4;

  // Before a frame is drawn: to what it changed against the frame drawn
  // before it, adds what else a back buffer of this age (see
  // WindowBufferAge) misses: nothing when a frame was drawn into it since
  // the last present, else the changes of the last age - 1 presents. False
  // when they are not all known, and the whole target must be drawn.
  bool addMissedBy(int age, DamageRegion& into) const;
  // Once it is drawn, what the frame changed (without what was added to it).
  void frameDrawn(const DamageRegion& changed);
  // What was drawn since the last present is on show now.
  void framePresented();

 private:
  struct Present {
    // What changed since the frame shown by the present before.
    DamageRegion changed;
    // Whether it showed the frame drawn last, not some buffer's older one.
    bool showedLastDrawn = false;
  };
  // Newest first.
  Present presented_[maxPresents];
  int known_ = 0;
  DamageRegion drawn_;
  bool drawnSincePresent_ = false;
};

}  // namespace gpu
