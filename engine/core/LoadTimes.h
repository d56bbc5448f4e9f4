#pragma once

#include <functional>
#include <string_view>

namespace core {

// Where the time a load or a screen switch took is told: nowhere until a
// sink is set, as for a run that measures nothing.
class LoadTimes {
 public:
  using Sink = std::function<void(std::string_view what, double millis)>;

  // An empty sink stops the reports.
  static void setSink(Sink sink);
  static void report(std::string_view what, double millis);
  // Real milliseconds since an arbitrary start, also under a virtual clock.
  static double nowMillis();
  // Real milliseconds since the program started.
  static double sinceStartMillis();
};

}  // namespace core
