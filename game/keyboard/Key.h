#pragma once

#include <cstdint>

namespace vec {
class Stage;
}

namespace game {

// The keyboard keys held down, from the classic stage's key events; emptied
// whenever the application loses focus. Static only. The state lasts as long
// as the stage it listens to: once that stage is gone, isDown throws again
// and the next initialize counts.
class Key {
 public:
  Key() = delete;

  // Starts listening on the stage; while that stage lives, later calls do nothing.
  static void initialize(vec::Stage& stage);
  // Whether the key is held. Throws std::logic_error before initialize.
  static bool isDown(uint32_t keyCode);
};

}  // namespace game
