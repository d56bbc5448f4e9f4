#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "core/Loop.h"

namespace media::testing {

// Worker threads finish in real time, so tests turn the loop until done()
// holds or half a minute of real time has passed, ample on a loaded machine.
inline bool pumpUntil(core::Loop& loop, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    loop.runOneFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Turns the loop for a while, for checks that something never happens.
inline void pumpFor(core::Loop& loop, std::chrono::milliseconds span) {
  const auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) {
    loop.runOneFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace media::testing
