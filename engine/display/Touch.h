#pragma once

#include <memory>
#include <vector>

#include "core/EventDispatcher.h"
#include "display/DisplayObject.h"

namespace gpu {

enum class TouchPhase { Began, Moved, Ended };

struct Touch {
  int id = 0;  // 0 is the mouse
  TouchPhase phase = TouchPhase::Began;
  Point global;  // stage units
  std::shared_ptr<DisplayObject> target;  // fixed when the touch began

  Point location(const DisplayObject& space) const { return space.globalToLocal(global); }
};

// The touches that changed, sent to the target and then up its ancestors.
struct TouchEvent : core::Event {
  static constexpr const char* type = "touch";
  explicit TouchEvent(std::vector<Touch> changed) : core::Event(type, true), touches(std::move(changed)) {}

  // The first touch in that phase, or nullptr.
  const Touch* touch(TouchPhase phase) const {
    for (const Touch& t : touches)
      if (t.phase == phase) return &t;
    return nullptr;
  }

  std::vector<Touch> touches;
};

}  // namespace gpu
