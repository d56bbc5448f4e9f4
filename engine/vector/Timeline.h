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
  // Brings an object that stays on from the frame before, where `previous`
  // had put it, to this frame: only what the two frames author differently
  // changes, so that what code did to the instance survives.
  virtual void carryOver(DisplayObject& object, const FrameChild& previous) const = 0;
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
