#pragma once

#include <cstdint>

namespace core {

// Time sources. Monotonic milliseconds drive timers, tweens and countdowns;
// the wall clock is for dates. Tests inject a VirtualClock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double monotonicMillis() const = 0;
  virtual int64_t wallMillis() const = 0;
};

class SystemClock final : public Clock {
 public:
  SystemClock();
  double monotonicMillis() const override;
  int64_t wallMillis() const override;

 private:
  int64_t origin_;
};

// CPU time the calling thread has used, in milliseconds: what a frame's own
// work costs, without the time it slept or waited.
double threadCpuMillis();

class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(int64_t wallStartMillis = 1'800'000'000'000) : wall_(wallStartMillis) {}
  double monotonicMillis() const override { return now_; }
  int64_t wallMillis() const override { return wall_ + static_cast<int64_t>(now_); }

  void advance(double millis) { now_ += millis; }
  // Moves the wall clock alone, as a user changing the date would.
  void shiftWall(int64_t millis) { wall_ += millis; }

 private:
  double now_ = 0;
  int64_t wall_;
};

}  // namespace core
