/*
 * Reads the system's steady, wall and per-thread CPU clocks and converts them to milliseconds.
 */
#include "core/Clock.h"

#include <time.h>

#include <chrono>

namespace core {

namespace {
int64_t steadyNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

SystemClock::SystemClock() : origin_(steadyNanos()) {}

// Subtracting the origin while both are integers keeps the double small, so fractions survive:
// 1,500,000 ns after construction reads as 1.5.
double SystemClock::monotonicMillis() const { return static_cast<double>(steadyNanos() - origin_) / 1e6; }

int64_t SystemClock::wallMillis() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

double threadCpuMillis() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace core
