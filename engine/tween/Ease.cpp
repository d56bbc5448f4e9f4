/*
 * Maps linear to eased progress; by default 0.5 gives 0.75.
 */
#include "tween/Ease.h"

namespace tween {

double applyEase(Ease ease, double t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Default: break;
  }
  return t * (2.0 - t);
}

}  // namespace tween
