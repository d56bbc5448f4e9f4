#pragma once

#include <memory>

#include "core/Keys.h"
#include "game/keyboard/Key.h"
#include "vector/Stage.h"

// The key state lives for the process, so every test shares one classic stage
// for it; the rigs hold Shift through it to lay levels out solved.
namespace shift_key {

inline vec::Stage& keyStage() {
  static const auto stage = [] {
    auto s = std::make_shared<vec::Stage>(64, 64);
    game::Key::initialize(*s);
    return s;
  }();
  return *stage;
}

inline void holdShift(bool held) {
  if (held) keyStage().keyDown.dispatch(core::keys::Shift);
  else keyStage().keyUp.dispatch(core::keys::Shift);
}

}  // namespace shift_key
