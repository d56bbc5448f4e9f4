#pragma once

#include "core/Application.h"
#include "core/Keys.h"

// Shift held or let go as the keyboard does it: through the application and
// the host's routing to the classic stage, whose key state the game reads.
inline void holdShift(bool held) {
  core::Application& application = core::Application::instance();
  if (held) application.pressKey(core::keys::Shift);
  else application.releaseKey(core::keys::Shift);
}
