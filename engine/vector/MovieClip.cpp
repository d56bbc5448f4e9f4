/*
 * Switches a clip between the frames of a shared timeline by rebuilding its child list. Changes of
 * frame go through gotoAndStop(int), which matches the new frame's elements against placed_, the
 * record of which element gave which child, reuses or instantiates objects, and hands the finished
 * list to Sprite::replaceChildren. Frames count from 1; current_ is set to 0 for a moment to force
 * a rebuild.
 */
#include "vector/MovieClip.h"

#include <algorithm>

namespace vec {

MovieClip::MovieClip(TimelinePtr timeline) : timeline_(std::move(timeline)) {
  if (timeline_ && !timeline_->empty()) {
    // Left at its initial 1, current_ would send gotoAndStop(1) into its early return and the
    // first frame would not be placed.
    current_ = 0;
    gotoAndStop(1);
  }
}

int MovieClip::totalFrames() const {
  return timeline_ && !timeline_->empty() ? static_cast<int>(timeline_->size()) : 1;
}

void MovieClip::gotoAndStop(int frame) {
  frame = std::clamp(frame, 1, totalFrames());
  if (frame == current_ || !timeline_ || timeline_->empty()) {
    current_ = frame;
    return;
  }
  current_ = frame;
  const Frame& f = (*timeline_)[static_cast<std::size_t>(frame - 1)];

  std::vector<Placed> next;
  std::vector<DisplayObjectPtr> order;
  for (const FrameChildPtr& fc : f.children) {
    // An instance is kept when the same element placed it or when both elements share a non-empty
    // name. One that code has taken out of this clip is not reused; the frame gets a fresh one.
    const auto kept = std::find_if(placed_.begin(), placed_.end(), [&](const Placed& p) {
      if (!p.object || p.object->parent() != this) return false;
      return p.source == fc.get() || (!fc->name().empty() && p.source->name() == fc->name());
    });
    DisplayObjectPtr object;
    if (kept != placed_.end()) {
      object = kept->object;
      if (kept->source != fc.get()) fc->carryOver(*object, *kept->source);
      kept->object = nullptr;  // one frame element per instance
    } else {
      object = fc->instantiate();
    }
    if (!object) continue;
    next.push_back({fc.get(), object});
    order.push_back(object);
  }
  // Children that code added stay, above the timeline's.
  for (const auto& child : *children()) {
    // A child the last frame placed and this one lacks is in placed_ but not in order, so it drops
    // out here.
    const bool fromTimeline =
        std::any_of(placed_.begin(), placed_.end(), [&](const Placed& p) { return p.object == child; }) ||
        std::find(order.begin(), order.end(), child) != order.end();
    if (!fromTimeline) order.push_back(child);
  }
  // Recorded before replaceChildren, whose stage events can run listeners that change the frame
  // again.
  placed_ = std::move(next);
  replaceChildren(std::move(order));
}

void MovieClip::setTimeline(TimelinePtr timeline) {
  if (timeline == timeline_) return;
  // The old frames stay alive until the new ones have taken over their instances.
  const TimelinePtr old = std::move(timeline_);
  timeline_ = std::move(timeline);
  current_ = 0;
  gotoAndStop(1);
}

bool MovieClip::gotoAndStop(std::string_view label) {
  if (!timeline_) return false;
  for (std::size_t i = 0; i < timeline_->size(); ++i) {
    if ((*timeline_)[i].label == label) {
      gotoAndStop(static_cast<int>(i) + 1);
      return true;
    }
  }
  return false;
}

std::string MovieClip::currentLabel() const {
  if (!timeline_) return {};
  for (int i = current_; i >= 1; --i) {
    const auto& label = (*timeline_)[static_cast<std::size_t>(i - 1)].label;
    if (!label.empty()) return label;
  }
  return {};
}

std::string MovieClip::currentFrameLabel() const {
  if (!timeline_ || timeline_->empty()) return {};
  return (*timeline_)[static_cast<std::size_t>(current_ - 1)].label;
}

}  // namespace vec
