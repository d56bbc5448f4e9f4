#pragma once

#include <cstdint>

namespace vec {
class Stage;
}

namespace game {

// The keyboard keys held down, from the classic stage's key events; emptied
// whenever the application loses focus. Static only.
class Key {
 public:
  Key() = delete;

  // Starts listening on the stage; only the first call counts.
  static void initialize(vec::Stage& stage);
  // Whether the key is held. Throws std::logic_error before initialize.
  static bool isDown(uint32_t keyCode);
};

}  // namespace game
