#include "game/keyboard/Key.h"

#include <memory>
#include <stdexcept>
#include <unordered_set>

#include "vector/Stage.h"

namespace game {

namespace {
std::unordered_set<uint32_t> held;
// Shared by the listeners on the stage: it expires once that stage, and its
// listeners with it, are gone.
std::weak_ptr<const void> listenedStage;
}  // namespace

void Key::initialize(vec::Stage& stage) {
  if (!listenedStage.expired()) return;
  held.clear();
  const auto alive = std::make_shared<const bool>(true);
  listenedStage = alive;
  stage.keyDown.add([alive](uint32_t code) { held.insert(code); });
  stage.keyUp.add([alive](uint32_t code) { held.erase(code); });
  // Keys held while leaving read as released on return.
  stage.deactivate.add([alive] { held.clear(); });
}

bool Key::isDown(uint32_t keyCode) {
  if (listenedStage.expired()) throw std::logic_error("Key class has yet been initialized.");
  return held.contains(keyCode);
}

}  // namespace game
