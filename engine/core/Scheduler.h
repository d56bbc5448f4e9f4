#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

namespace core {

using TimerId = uint32_t;

// One-shot timeouts, repeating intervals (milliseconds on the loop's clock)
// and posted completions. Timers and completions run on the main thread from
// the loop; post() may be called from any thread.
class Scheduler {
 public:
  TimerId setTimeout(std::function<void()> fn, double delayMs, double nowMs);
  TimerId setInterval(std::function<void()> fn, double periodMs, double nowMs);
  // Clearing an id that already fired or was never set does nothing.
  void clear(TimerId id);
  bool isPending(TimerId id) const;

  void post(std::function<void()> fn);

  // Runs every timer due at nowMs, in due-time then creation order. Timers set
  // while this runs wait for a later turn.
  void runDueTimers(double nowMs);
  // Runs the completions posted before this call, first in first out.
  void runPosted();

  std::size_t pendingTimers() const { return timers_.size(); }
  bool hasPosted() const;

 private:
  struct Timer {
    std::function<void()> fn;
    double due;
    double period;  // 0 for a timeout
    uint64_t sequence;
  };
  TimerId add(std::function<void()> fn, double due, double period);

  std::map<TimerId, Timer> timers_;
  TimerId lastId_ = 0;
  uint64_t lastSequence_ = 0;

  mutable std::mutex postedMutex_;
  std::deque<std::function<void()>> posted_;
};

}  // namespace core
