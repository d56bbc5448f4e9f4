#pragma once

namespace vec {
class Stage;
}

namespace game {

// Fronts the platform's rating prompt, where the device has one. Static only.
class RatingPromptWrapper {
 public:
  RatingPromptWrapper() = delete;

  static void initialise(vec::Stage& stage);
  // Shows the prompt at once where the service is supported; else nothing.
  static void instantShow();
  // One significant event for an automatic prompt. None is ever set up, so
  // the call has no effect.
  static void event() {}

  static inline vec::Stage* stage = nullptr;
};

}  // namespace game
