#pragma once

#include <string>

#include "core/EventDispatcher.h"
#include "core/Geometry.h"

namespace vec {

// mouseDown, mouseUp, click and mouseMove; they bubble from the deepest
// object under the pointer to the stage.
struct MouseEvent : core::Event {
  MouseEvent(std::string type, core::Point stagePoint, core::Point localPoint)
      : core::Event(std::move(type), true), stage(stagePoint), local(localPoint) {}

  core::Point stage;  // device pixels
  core::Point local;  // in the target's space
};

}  // namespace vec
