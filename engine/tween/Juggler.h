#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/Loop.h"
#include "tween/Tween.h"

namespace tween {

// Runs tweens on a loop's Tweens phase, on the loop's clock. One juggler is
// current at a time (the latest made that still exists), reached by current().
// The loop must outlive its jugglers.
//
// A tween belongs to one object: `object` is its identity and `life` a weak
// handle; getters and setters run only while `life` can be locked, and a
// tween whose object has gone is dropped without callbacks.
//
// Overwrite: a new tween takes over each of its properties from the running
// or pending tweens of the same object whose spans [start, end] overlap its
// own (spans that only touch end to start do not). A tween that loses every
// property is dropped without callbacks; one that keeps some runs on.
class Juggler {
 public:
  explicit Juggler(core::Loop& loop);
  ~Juggler();
  Juggler(const Juggler&) = delete;
  Juggler& operator=(const Juggler&) = delete;

  static Juggler& current();
  static bool exists();

  TweenId add(const void* object, std::weak_ptr<const void> life, std::vector<Property> properties,
              Options options);
  // Drops every tween of the object, without callbacks. Safe inside callbacks.
  void removeTweens(const void* object);
  bool hasTweens(const void* object) const;
  std::size_t size() const;

  // Steps every tween to the given time, in creation order; tweens ending in
  // the same step complete in creation order. The loop calls this each frame.
  void advanceTo(double nowMillis);

 private:
  struct Channel {
    Property property;
    double from = 0;
  };
  struct Tween {
    TweenId id;
    const void* object;
    std::weak_ptr<const void> life;
    std::vector<Channel> channels;
    Options options;
    double startMs;
    double endMs;
    bool started = false;
    bool alive = true;
  };
  static bool overlaps(const Tween& t, double startMs, double endMs);
  void step(Tween& t, double nowMillis);

  core::Loop& loop_;
  core::HookId hook_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  TweenId lastId_ = 0;
};

}  // namespace tween
