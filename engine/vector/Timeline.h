#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vector/DisplayObject.h"

namespace vec {

// One element placed on a frame: made fresh when it first appears.
class FrameChild {
 public:
  virtual ~FrameChild() = default;
  // A new object, already placed.
  virtual DisplayObjectPtr instantiate() const = 0;
  // Puts an object that stays on from an earlier frame where this frame has it.
  virtual void place(DisplayObject& object) const = 0;
  // Name shared by the same instance across frames; empty for anonymous parts.
  virtual const std::string& name() const = 0;
};

using FrameChildPtr = std::shared_ptr<const FrameChild>;

struct Frame {
  std::string label;  // empty when the frame has none
  std::vector<FrameChildPtr> children;
};

using Timeline = std::vector<Frame>;
using TimelinePtr = std::shared_ptr<const Timeline>;

}  // namespace vec
