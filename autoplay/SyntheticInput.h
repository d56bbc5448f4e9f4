#pragma once

#include <cstdint>

#include "core/Geometry.h"
#include "platform/Window.h"

namespace autoplay {

// A player's hands on the OS event queue: what is put here the window
// reads on its next pump, exactly as it reads a real mouse, fingers and
// keys. Points are in device pixels.
class SyntheticInput {
 public:
  explicit SyntheticInput(plat::Window& window) : window_(window) {}

  void press(core::Point at);
  void move(core::Point to);
  void release(core::Point at);

  // Fingers of a touch screen, for gestures of two; id is any number of ours.
  void fingerDown(int64_t id, core::Point at);
  void fingerMove(int64_t id, core::Point to);
  void fingerUp(int64_t id, core::Point at);

  // A key pressed and let go at once, as an SDL key code.
  void tapKey(int sdlKeycode);

 private:
  core::Point toWindow(core::Point devicePx) const;
  void pushButton(uint32_t type, core::Point at);
  void pushFinger(uint32_t type, int64_t id, core::Point at);

  plat::Window& window_;
};

}  // namespace autoplay
