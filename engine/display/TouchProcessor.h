#pragma once

#include <map>
#include <memory>
#include <vector>

#include "display/Stage.h"
#include "display/Touch.h"

namespace gpu {

// Turns raw touch phases in stage units into touch events on the tree. The
// target is hit-tested when a touch begins and kept for its moves and end,
// even if the finger leaves it; events bubble from the target to the stage.
class TouchProcessor {
 public:
  explicit TouchProcessor(Stage& stage) : stage_(stage) {}

  // Returns the touch's target (nullptr for a move or end of a touch that
  // is not down, such as mouse motion without a press).
  DisplayObjectPtr process(int id, TouchPhase phase, Point stagePoint);
  // Forgets every touch in progress without sending anything.
  void cancelAll() { active_.clear(); }

 private:
  void bubble(const DisplayObjectPtr& target, const Touch& touch);

  Stage& stage_;
  std::map<int, DisplayObjectPtr> active_;
  std::vector<Touch> touchBuffer_;
};

}  // namespace gpu
