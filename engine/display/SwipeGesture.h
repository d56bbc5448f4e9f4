#pragma once

#include <map>

#include "core/Signal.h"
#include "display/Gesture.h"

namespace gpu {

// A quick horizontal stroke on the target: recognised once per touch when
// the finger has moved at least minDistance stage units across, and less
// than half that much up or down, within maxMillis of touching down.
// Reports the horizontal offset (positive: to the right).
class SwipeGesture : public Gesture {
 public:
  static constexpr double minDistance = 40;
  static constexpr double maxMillis = 500;

  explicit SwipeGesture(const DisplayObjectPtr& target) : Gesture(target) {}

  core::Signal<double> onSwipe;

 protected:
  void began(int id, Point p, double nowMillis) override;
  void moved(int id, Point p, double nowMillis) override;
  void ended(int id) override { strokes_.erase(id); }
  void cancelled() override { strokes_.clear(); }
  void disconnect() override;

 private:
  struct Stroke {
    Point start;
    double startMillis;
    bool done = false;
  };
  std::map<int, Stroke> strokes_;
};

}  // namespace gpu
