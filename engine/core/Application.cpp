/*
 * Passes platform keys to listeners and carries out the back key's default action. pressKey lets
 * the keyDown listeners write their flags into one KeyEvent, then reads those flags to decide
 * whether to call exit. That sets a flag here and on the current loop, if there is one, so the
 * turn in progress still finishes.
 */
#include "core/Application.h"

#include "core/Loop.h"

namespace core {

Application& Application::instance() {
  static Application app;
  return app;
}

void Application::setIdleMode(IdleMode mode) {
  idleMode_ = mode;
  // The mode is kept even without a backend; one installed later first hears of a mode at the next
  // call.
  if (idleBackend_) idleBackend_(mode);
}

void Application::exit() {
  exitRequested_ = true;
  if (Loop::exists()) Loop::current().requestExit();
}

std::string Application::cpuArchitecture() const {
  if (archOverride_) return *archOverride_;
#if defined(__arm__) || defined(__aarch64__)
  return "ARM";
#else
  return "x86";
#endif
}

KeyEvent Application::pressKey(uint32_t code) {
  KeyEvent e{code};
  keyDown.dispatchUntil([&] { return e.propagationStopped; }, e);
  // A device's own handling of the back key, unless a listener prevented it:
  // the app closes.
  if (code == keys::Back && !e.defaultPrevented && cpuArchitecture() == "ARM") exit();
  return e;
}

KeyEvent Application::releaseKey(uint32_t code) {
  KeyEvent e{code};
  keyUp.dispatchUntil([&] { return e.propagationStopped; }, e);
  return e;
}

void Application::reset() {
  activated.removeAll();
  deactivated.removeAll();
  keyDown.removeAll();
  keyUp.removeAll();
  idleMode_ = IdleMode::Normal;
  idleBackend_ = nullptr;
  exitRequested_ = false;
  archOverride_.reset();
  vibration_.reset();
  ratingPrompt_.reset();
}

}  // namespace core
