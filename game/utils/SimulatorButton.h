#pragma once

#include <memory>

#include "vector/DisplayObject.h"

namespace game {

// The pressed look of a clip button on the classic display: it shrinks to
// 0.7 about the centre of its bounds while pressed and comes back when the
// pointer is released anywhere on the classic stage. The clip's listeners
// keep the feedback alive until the clip leaves the stage; the button's own
// action is a separate click listener.
class SimulatorButton : public std::enable_shared_from_this<SimulatorButton> {
 public:
  static constexpr double selectScaleFactor = 0.7;

  // Attaches feedback to the clip, recording its position and horizontal scale now.
  static std::shared_ptr<SimulatorButton> attach(const vec::DisplayObjectPtr& clip);

  // The clip's horizontal scale at attachment, used for both directions.
  const double scaleFactor;

  explicit SimulatorButton(const vec::DisplayObjectPtr& clip);
  // The clip while attached; null once it has left the stage.
  vec::DisplayObjectPtr clip() const { return clip_.lock(); }

 private:
  void listen();
  void handleMouseDown();
  void handleMouseUp();
  void detach();

  std::weak_ptr<vec::DisplayObject> clip_;
  vec::DisplayObject* releaseSource_ = nullptr;
  double recordedX_;
  double recordedY_;
};

}  // namespace game
