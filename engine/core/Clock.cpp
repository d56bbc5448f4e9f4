#include "core/Clock.h"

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

double SystemClock::monotonicMillis() const { return static_cast<double>(steadyNanos() - origin_) / 1e6; }

int64_t SystemClock::wallMillis() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace core
