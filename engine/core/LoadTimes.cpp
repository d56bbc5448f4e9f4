/*
 * Hands measured durations to a replaceable sink and reads the steady clock in fractional
 * milliseconds. The sink is a function-local static, so it is ready even for calls made while
 * other statics are being initialized.
 */
#include "core/LoadTimes.h"

#include <chrono>
#include <utility>

namespace core {

namespace {
LoadTimes::Sink& sink() {
  static LoadTimes::Sink s;
  return s;
}
// Set while the program starts, before main runs.
const double programStart = LoadTimes::nowMillis();
}  // namespace

void LoadTimes::setSink(Sink s) { sink() = std::move(s); }

void LoadTimes::report(std::string_view what, double millis) {
  if (sink()) sink()(what, millis);
}

double LoadTimes::nowMillis() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double LoadTimes::sinceStartMillis() { return nowMillis() - programStart; }

}  // namespace core
