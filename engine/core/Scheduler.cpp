/*
 * Holds timers by id and a queue of posted functions, both run by the loop once a turn. Timers are
 * compared with a time the caller passes in; no clock is read here. The posted queue is guarded by
 * a mutex, but the timers are not, so they belong to the loop's thread.
 */
#include "core/Scheduler.h"

#include <algorithm>
#include <vector>

#include "core/Faults.h"
#include "core/Snapshot.h"

namespace core {

TimerId Scheduler::add(std::function<void()> fn, double due, double period) {
  // Zero is never issued, and after the counter wraps, ids of timers still pending are skipped.
  do {
    ++lastId_;
  } while (lastId_ == 0 || timers_.count(lastId_));
  timers_.emplace(lastId_, Timer{std::move(fn), due, period, ++lastSequence_});
  return lastId_;
}

TimerId Scheduler::setTimeout(std::function<void()> fn, double delayMs, double nowMs) {
  return add(std::move(fn), nowMs + std::max(0.0, delayMs), 0);
}

TimerId Scheduler::setInterval(std::function<void()> fn, double periodMs, double nowMs) {
  // A zero period would fire every turn for ever; one millisecond is the floor.
  const double period = std::max(1.0, periodMs);
  return add(std::move(fn), nowMs + period, period);
}

void Scheduler::clear(TimerId id) { timers_.erase(id); }

bool Scheduler::isPending(TimerId id) const { return timers_.count(id) != 0; }

void Scheduler::runDueTimers(double nowMs) {
  struct Due {
    TimerId id;
    double due;
    uint64_t sequence;
  };
  // Due timers are collected first because callbacks may add or clear timers, which would upset a
  // walk over the map. A timer set by a callback waits for a later turn, even with no delay.
  Snapshot<Due> due;
  for (const auto& [id, t] : timers_)
    if (t.due <= nowMs) due.items().push_back({id, t.due, t.sequence});
  std::sort(due.begin(), due.end(), [](const Due& l, const Due& r) {
    return l.due != r.due ? l.due < r.due : l.sequence < r.sequence;
  });

  for (const Due& d : due) {
    auto found = timers_.find(d.id);
    // Cleared by an earlier timer of this turn, or replaced under a reused id.
    if (found == timers_.end() || found->second.sequence != d.sequence) continue;
    std::function<void()> fn;
    if (found->second.period > 0) {
      Timer& t = found->second;
      // Missed periods are skipped, not replayed: with period 100, due 100 and now 350, it fires
      // once and is next due at 400.
      do {
        t.due += t.period;
      } while (t.due <= nowMs);
      // Copied, because the callback may clear its own timer and so destroy the stored function
      // while it runs.
      fn = t.fn;
    } else {
      fn = std::move(found->second.fn);
      timers_.erase(found);
    }
    guarded("a timer", fn);
  }
}

void Scheduler::post(std::function<void()> fn) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(fn));
}

bool Scheduler::hasPosted() const {
  std::lock_guard lock(postedMutex_);
  return !posted_.empty();
}

void Scheduler::runPosted() {
  // Even an empty deque allocates; most turns have nothing posted.
  std::unique_lock lock(postedMutex_);
  if (posted_.empty()) return;
  lock.unlock();
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard relock(postedMutex_);
    // Swapping lets the batch run without the lock, so a completion can post again without
    // deadlock. What it posts lands in the emptied queue for a later turn.
    batch.swap(posted_);
  }
  for (auto& fn : batch) guarded("an asynchronous completion", fn);
}

}  // namespace core
