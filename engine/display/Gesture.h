#pragma once

#include <memory>
#include <vector>

#include "display/DisplayObject.h"
#include "display/Touch.h"

namespace gpu {

// A recogniser fed by the same touches as the tree, in parallel: it does not
// claim or cancel them. A touch belongs to it when the object hit where the
// touch began is its target or lies inside the target.
class Gesture {
 public:
  explicit Gesture(const DisplayObjectPtr& target) : target_(target) {}
  virtual ~Gesture() = default;
  Gesture(const Gesture&) = delete;
  Gesture& operator=(const Gesture&) = delete;

  // hitAtBegan: the touch's target in the tree (fixed when it began).
  void feed(int id, TouchPhase phase, Point stagePoint, const DisplayObject* hitAtBegan, double nowMillis);
  // Drops the touches in progress, ending what was recognised.
  void cancel();
  // Stops for good; the gesture no longer takes touches or signals.
  void dispose();
  bool disposed() const { return disposed_; }

 protected:
  virtual void began(int id, Point p, double nowMillis) = 0;
  virtual void moved(int id, Point p, double nowMillis) = 0;
  virtual void ended(int id) = 0;
  virtual void cancelled() = 0;
  virtual void disconnect() = 0;

 private:
  std::weak_ptr<DisplayObject> target_;
  std::vector<int> owned_;
  bool disposed_ = false;
};

// The gestures of one tree. It holds them weakly: a gesture that is
// destroyed or disposed simply drops out.
class GestureInput {
 public:
  void add(const std::shared_ptr<Gesture>& gesture) { gestures_.push_back(gesture); }
  void feed(int id, TouchPhase phase, Point stagePoint, const DisplayObject* hitAtBegan, double nowMillis);
  void cancelAll();

 private:
  // Fills `out` with the gestures still in use, dropping the rest.
  void live(std::vector<std::shared_ptr<Gesture>>& out);
  std::vector<std::weak_ptr<Gesture>> gestures_;
};

}  // namespace gpu
