#include "game/keyboard/Key.h"

#include <stdexcept>
#include <unordered_set>

#include "vector/Stage.h"

namespace game {

namespace {
bool initialized = false;
std::unordered_set<uint32_t> held;
}  // namespace

void Key::initialize(vec::Stage& stage) {
  if (initialized) return;
  initialized = true;
  stage.keyDown.add([](uint32_t code) { held.insert(code); });
  stage.keyUp.add([](uint32_t code) { held.erase(code); });
  // Keys held while leaving read as released on return.
  stage.deactivate.add([] { held.clear(); });
}

bool Key::isDown(uint32_t keyCode) {
  if (!initialized) throw std::logic_error("Key class has yet been initialized.");
  return held.contains(keyCode);
}

}  // namespace game
