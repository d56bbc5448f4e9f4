#pragma once

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

// An error the run cannot go on after: it passes every guard, stops the
// loop and ends the program with its message.
class FatalFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where faults caught at the loop's edges are reported. Each distinct fault
// (the same place and message) is reported once, so an error repeated every
// frame gives one line, not one a frame.
class Faults {
 public:
  using Sink = std::function<void(const std::string& line)>;

  // Reports to stderr unless a sink is set; an empty sink restores stderr.
  static void setSink(Sink sink);
  // The program each line begins with ("name: fault in ..."); none when empty.
  static void setProgramName(std::string name);
  // Forgets what was reported, so it is reported again.
  static void reset();

  // Reports the fault unless it was already reported; true when it was new.
  static bool report(std::string_view where, std::string_view what);
  // Faults caught since the start or the last reset, repeats included.
  static unsigned long count();
};

// Runs fn. An exception it throws is reported under `where` and the caller
// goes on, except a FatalFault or an exhausted memory, which pass on up.
template <class F>
void guarded(std::string_view where, F&& fn) {
  try {
    fn();
  } catch (const FatalFault&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    Faults::report(where, e.what());
  }
}

}  // namespace core
