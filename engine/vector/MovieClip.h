#pragma once

#include <string_view>

#include "vector/Sprite.h"
#include "vector/Timeline.h"

namespace vec {

// A sprite with numbered frames from 1. It never plays by itself: frames
// change only through gotoAndStop. A named child that appears on successive
// frames is one instance; children added by code stay across frames.
class MovieClip : public Sprite {
 public:
  MovieClip() = default;
  explicit MovieClip(TimelinePtr timeline);

  // New frames for the same instance, shown from frame 1.
  void setTimeline(TimelinePtr timeline);

  int totalFrames() const;
  int currentFrame() const { return current_; }
  // Clamped to 1..totalFrames.
  void gotoAndStop(int frame);
  // False when no frame carries the label.
  bool gotoAndStop(std::string_view label);
  // Clips never play by themselves, so there is nothing to stop; kept for code that stops clips it releases.
  void stop() {}

  // The label of the current frame or, failing that, of the last labelled frame before it.
  std::string currentLabel() const;
  // The current frame's own label; empty when it has none.
  std::string currentFrameLabel() const;

 private:
  struct Placed {
    const FrameChild* source;
    DisplayObjectPtr object;
  };

  TimelinePtr timeline_;
  int current_ = 1;
  std::vector<Placed> placed_;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace vec
