#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Keys.h"
#include "core/Signal.h"

namespace core {

enum class IdleMode { Normal, KeepAwake };

// Optional device services: absent on a desktop, injected by tests.
class VibrationService {
 public:
  virtual ~VibrationService() = default;
  virtual bool isSupported() const = 0;
  virtual void vibrate(int milliseconds) = 0;
};

class RatingPromptService {
 public:
  virtual ~RatingPromptService() = default;
  virtual bool isSupported() const = 0;
  virtual void show(const std::string& title, const std::string& message) = 0;
};

// The running application: lifecycle notifications, keys, idle mode, exit,
// the processor architecture and the optional services. One per process.
class Application {
 public:
  static Application& instance();

  Signal<> activated;
  Signal<> deactivated;
  Signal<KeyEvent&> keyDown;
  Signal<KeyEvent&> keyUp;

  void setIdleMode(IdleMode mode);
  IdleMode idleMode() const { return idleMode_; }
  // How the platform applies the idle mode (the window layer sets it).
  void setIdleModeBackend(std::function<void(IdleMode)> backend) { idleBackend_ = std::move(backend); }

  // Quits at once: the current loop stops after this turn.
  void exit();
  bool exitRequested() const { return exitRequested_; }

  // "ARM" on 32- and 64-bit ARM, else "x86"; an override makes either.
  std::string cpuArchitecture() const;
  void overrideCpuArchitecture(std::optional<std::string> arch) { archOverride_ = std::move(arch); }

  VibrationService* vibration() const { return vibration_.get(); }
  void setVibration(std::unique_ptr<VibrationService> v) { vibration_ = std::move(v); }
  RatingPromptService* ratingPrompt() const { return ratingPrompt_.get(); }
  void setRatingPrompt(std::unique_ptr<RatingPromptService> r) { ratingPrompt_ = std::move(r); }

  // Lifecycle and keys as they arrive from the platform (or from a test).
  // A key reaches no listener after one that stopped its propagation. On
  // "ARM" a back key whose default is not prevented exits the app.
  void notifyActivated() { activated.dispatch(); }
  void notifyDeactivated() { deactivated.dispatch(); }
  KeyEvent pressKey(uint32_t code);
  KeyEvent releaseKey(uint32_t code);

  // Back to a fresh state: no listeners, no services, no overrides.
  void reset();

 private:
  Application() = default;
  IdleMode idleMode_ = IdleMode::Normal;
  std::function<void(IdleMode)> idleBackend_;
  bool exitRequested_ = false;
  std::optional<std::string> archOverride_;
  std::unique_ptr<VibrationService> vibration_;
  std::unique_ptr<RatingPromptService> ratingPrompt_;
};

}  // namespace core
