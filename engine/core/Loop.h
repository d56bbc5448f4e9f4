#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Clock.h"
#include "core/Scheduler.h"

namespace core {

// The phases of one loop turn, in the order they run.
enum class Phase {
  Input,    // OS events: pointer, keys, lifecycle
  Timers,   // due timeouts and intervals (built in)
  Posted,   // asynchronous completions (built in)
  Tweens,
  Frame,    // the per-frame event
  Draw,
  Present,
};

using HookId = uint64_t;

// The single-threaded main loop. Layers plug their work into phases; the
// loop owns the timers and the posted-completion queue. One loop is current
// at a time (the latest made that still exists), reached by Loop::current();
// a test makes its own with a VirtualClock and steps frames by hand.
class Loop {
 public:
  explicit Loop(std::shared_ptr<Clock> clock = std::make_shared<SystemClock>());
  ~Loop();
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  static Loop& current();
  static bool exists();

  Clock& clock() { return *clock_; }
  double nowMillis() const { return clock_->monotonicMillis(); }
  Scheduler& scheduler() { return scheduler_; }

  HookId addHook(Phase phase, std::function<void()> hook);
  void removeHook(HookId id);

  void runOneFrame();
  // Runs until requestExit(), or for at most maxFrames turns when above 0,
  // pacing turns to the frame interval when presenting does not wait itself.
  // On a fixed step each turn first advances the clock by the frame
  // interval and none waits. A hook, timer or completion that throws is
  // reported (core::Faults) and the turn goes on; a FatalFault ends run().
  void run(uint64_t maxFrames = 0);
  // Needs a VirtualClock; throws std::logic_error otherwise.
  void setFixedStep(bool on);
  bool fixedStep() const { return fixedStep_; }
  // On a fixed step, a turn after which `busy` answers true lasts at least
  // the frame interval of real time: the clock then keeps pace with work
  // done meanwhile in real time, on other threads, and timeouts waiting on
  // it stay fair however little the turns themselves take.
  void keepToRealTimeWhile(std::function<bool()> busy) { realTimeWhile_ = std::move(busy); }
  void requestExit() { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }

  void setFrameIntervalMillis(double ms) { frameIntervalMs_ = ms; }
  double frameIntervalMillis() const { return frameIntervalMs_; }
  uint64_t frameCount() const { return frameCount_; }
  // The main thread's CPU time for the current (or last) turn's own work,
  // from its start until presenting: waiting for the display is left out.
  // Known from the Present phase on.
  double frameWorkCpuMillis() const { return frameWorkCpuMs_; }

  // For tests on a VirtualClock: advance the clock by ms, then run a turn; n times.
  void advanceFrames(int n, double ms);

 private:
  struct Hook {
    HookId id;
    std::function<void()> fn;
    bool alive = true;
  };
  std::shared_ptr<Clock> clock_;
  Scheduler scheduler_;
  std::array<std::vector<std::shared_ptr<Hook>>, 7> hooks_;
  HookId lastHook_ = 0;
  double frameWorkCpuMs_ = 0;
  bool exitRequested_ = false;
  bool fixedStep_ = false;
  std::function<bool()> realTimeWhile_;
  double frameIntervalMs_ = 1000.0 / 60.0;
  uint64_t frameCount_ = 0;
};

// Timers and completions on the current loop.
TimerId setTimeout(std::function<void()> fn, double delayMs);
void clearTimeout(TimerId id);
TimerId setInterval(std::function<void()> fn, double periodMs);
void clearInterval(TimerId id);
// Runs fn on a later loop turn, never inside the call that posted it.
void post(std::function<void()> fn);

}  // namespace core
