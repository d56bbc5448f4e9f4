#pragma once

#include "core/Signal.h"
#include "display/Gesture.h"

namespace gpu {

// Two-finger rotation: began when a second finger is down on the target,
// changed with the angle turned since the previous report (radians,
// positive clockwise on screen), ended when fewer than two remain.
class RotateGesture : public Gesture {
 public:
  explicit RotateGesture(const DisplayObjectPtr& target) : Gesture(target) {}

  core::Signal<> onBegan;
  core::Signal<double> onChanged;
  core::Signal<> onEnded;

 protected:
  void began(int id, Point p, double nowMillis) override;
  void moved(int id, Point p, double nowMillis) override;
  void ended(int id) override;
  void cancelled() override;
  void disconnect() override;

 private:
  struct Finger {
    int id;
    Point at;
  };
  double currentAngle() const;

  std::vector<Finger> fingers_;
  bool active_ = false;
  double lastAngle_ = 0;
};

}  // namespace gpu
