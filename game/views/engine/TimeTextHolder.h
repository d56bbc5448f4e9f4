#pragma once

#include <memory>

#include "display/TextField.h"

namespace game {

// What the engine's parent offers it: the HUD text the engine writes the
// time left into on every tick.
class TimeTextHolder {
 public:
  virtual ~TimeTextHolder() = default;
  std::shared_ptr<gpu::TextField> timeTextfield;
};

}  // namespace game
