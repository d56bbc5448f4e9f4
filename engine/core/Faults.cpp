/*
 * Builds one line for each fault and sends it to the sink or stderr the first time that line
 * appears. The sink, program name, seen lines and count share one static state, created on first
 * use.
 */
#include "core/Faults.h"

#include <cstdio>
#include <set>
#include <utility>

namespace core {

namespace {
struct State {
  Faults::Sink sink;
  std::string programName;
  std::set<std::string> seen;
  unsigned long count = 0;
};

State& state() {
  static State s;
  return s;
}
}  // namespace

void Faults::setSink(Sink sink) { state().sink = std::move(sink); }

void Faults::setProgramName(std::string name) { state().programName = std::move(name); }

void Faults::reset() {
  state().seen.clear();
  state().count = 0;
}

bool Faults::report(std::string_view where, std::string_view what) {
  State& s = state();
  // Counted before the duplicate check, so three identical faults give one line and a count of 3.
  ++s.count;
  std::string line = s.programName.empty() ? std::string() : s.programName + ": ";
  line.append("fault in ").append(where).append(": ").append(what);
  // The whole line is the key, so changing the program name makes an old fault new.
  if (!s.seen.insert(line).second) return false;
  if (s.sink) {
    s.sink(line);
  } else {
    std::fprintf(stderr, "%s (the game goes on; repeats are not reported)\n", line.c_str());
  }
  return true;
}

unsigned long Faults::count() { return state().count; }

}  // namespace core
