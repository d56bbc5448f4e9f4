/*
 * Runs the program turn by turn. runOneFrame goes through the phases in enum order, with due
 * timers and posted completions ahead of their phase's own hooks. run repeats it, paced by real
 * time or by a fixed step, and advanceFrames repeats it by hand. The free functions at the end
 * forward to the current loop's scheduler: setting a timer or posting throws when no loop exists,
 * while clearing does nothing.
 */
#include "core/Loop.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "core/Faults.h"
#include "core/Snapshot.h"

namespace core {

namespace {
constexpr std::array<const char*, 7> kPhaseNames = {"the input phase", "the timers phase", "the completions phase",
                                                    "the tweens phase", "the per-frame phase", "drawing",
                                                    "presenting"};

// Loops alive, oldest first; the last is current. They may go in any order.
std::vector<Loop*>& loops() {
  static std::vector<Loop*> all;
  return all;
}
}  // namespace

Loop::Loop(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) { loops().push_back(this); }

Loop::~Loop() { std::erase(loops(), this); }

Loop& Loop::current() {
  if (loops().empty()) throw std::logic_error("no main loop exists");
  return *loops().back();
}

bool Loop::exists() { return !loops().empty(); }

HookId Loop::addHook(Phase phase, std::function<void()> hook) {
  // Ids start at 1 and are shared by all phases, so removeHook needs only the id and searches
  // every list.
  hooks_[static_cast<std::size_t>(phase)].push_back(std::make_shared<Hook>(Hook{++lastHook_, std::move(hook)}));
  return lastHook_;
}

void Loop::removeHook(HookId id) {
  for (auto& list : hooks_)
    std::erase_if(list, [id](const std::shared_ptr<Hook>& h) {
      if (h->id != id) return false;
      h->alive = false;
      return true;
    });
}

void Loop::runOneFrame() {
  const double startCpu = threadCpuMillis();
  // Each phase's hooks are copied only when the phase is reached. A hook added for a later phase
  // runs this turn; one added for the phase under way waits for the next.
  for (std::size_t p = 0; p < hooks_.size(); ++p) {
    const auto phase = static_cast<Phase>(p);
    if (phase == Phase::Timers) {
      scheduler_.runDueTimers(nowMillis());
    } else if (phase == Phase::Posted) {
      scheduler_.runPosted();
    } else if (phase == Phase::Present) {
      frameWorkCpuMs_ = threadCpuMillis() - startCpu;
    }
    // A hook may add or remove hooks; walk a copy, skipping the removed ones
    // (their owner may be gone already).
    Snapshot<std::shared_ptr<Hook>> list(hooks_[p]);
    for (const auto& h : list)
      if (h->alive) guarded(kPhaseNames[p], h->fn);
  }
  ++frameCount_;
}

void Loop::setFixedStep(bool on) {
  if (on && !dynamic_cast<VirtualClock*>(clock_.get())) throw std::logic_error("a fixed step needs a VirtualClock");
  fixedStep_ = on;
}

void Loop::run(uint64_t maxFrames) {
  if (fixedStep_) {
    using namespace std::chrono;
    // The unchecked cast relies on setFixedStep having verified the clock's type, and on clock_
    // not being replaced after construction.
    auto& virtualClock = static_cast<VirtualClock&>(*clock_);
    const auto interval = duration_cast<steady_clock::duration>(duration<double, std::milli>(frameIntervalMs_));
    // Nothing clears exitRequested_, so a loop once asked to exit runs no turn in a later run().
    for (uint64_t frames = 0; !exitRequested_ && (maxFrames == 0 || frames < maxFrames); ++frames) {
      const auto start = steady_clock::now();
      virtualClock.advance(frameIntervalMs_);
      runOneFrame();
      // Asked after the turn, so work started during it already counts. The sleep returns at once
      // if the turn outlasted the interval.
      if (realTimeWhile_ && realTimeWhile_()) std::this_thread::sleep_until(start + interval);
    }
    return;
  }
  using namespace std::chrono;
  auto next = steady_clock::now();
  const auto interval = duration_cast<steady_clock::duration>(duration<double, std::milli>(frameIntervalMs_));
  uint64_t frames = 0;
  while (!exitRequested_ && (maxFrames == 0 || frames < maxFrames)) {
    runOneFrame();
    ++frames;
    // The deadline moves on from the previous deadline, not from now, so small delays are made up.
    // At the default interval of about 16.7 ms, a 20 ms turn is not followed by a sleep, and the
    // next turn has about 13.3 ms left. Only when more than four intervals late, about 67 ms, is
    // the schedule restarted.
    next += interval;
    const auto now = steady_clock::now();
    if (next > now) {
      std::this_thread::sleep_until(next);
    } else if (now - next > interval * 4) {
      next = now;  // fell far behind: do not try to catch up in a burst
    }
  }
}

void Loop::advanceFrames(int n, double ms) {
  auto* virtualClock = dynamic_cast<VirtualClock*>(clock_.get());
  if (!virtualClock) throw std::logic_error("advanceFrames needs a VirtualClock");
  for (int i = 0; i < n; ++i) {
    virtualClock->advance(ms);
    runOneFrame();
  }
}

TimerId setTimeout(std::function<void()> fn, double delayMs) {
  Loop& loop = Loop::current();
  return loop.scheduler().setTimeout(std::move(fn), delayMs, loop.nowMillis());
}

void clearTimeout(TimerId id) {
  if (Loop::exists()) Loop::current().scheduler().clear(id);
}

TimerId setInterval(std::function<void()> fn, double periodMs) {
  Loop& loop = Loop::current();
  return loop.scheduler().setInterval(std::move(fn), periodMs, loop.nowMillis());
}

void clearInterval(TimerId id) { clearTimeout(id); }

void post(std::function<void()> fn) { Loop::current().scheduler().post(std::move(fn)); }

}  // namespace core
