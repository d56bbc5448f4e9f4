/*
 * Turns points in device pixels into SDL mouse, finger and key events and pushes them onto SDL's
 * event queue. Mouse events carry window units, so they go through toWindow; finger events carry
 * fractions of the window's size and skip it. Nothing is remembered between calls, so the caller
 * pairs each press with a release and keeps a finger's id the same from down to up.
 */
#include "autoplay/SyntheticInput.h"

#include <SDL.h>

namespace autoplay {

namespace {
// A touch device id of our own; SDL_TOUCH_MOUSEID would mark the events as mouse echoes.
constexpr SDL_TouchID kTouchDevice = 77;
}  // namespace

// Window units and pixels differ on a high-density display: with a window 1024 wide and 2048
// pixels across, x = 300 becomes 150. A pixel size of zero divides by 1 instead.
core::Point SyntheticInput::toWindow(core::Point devicePx) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_.sdlWindow(), &w, &h);
  const core::Point px = window_.sizeInPixels();
  return {devicePx.x * w / (px.x > 0 ? px.x : 1), devicePx.y * h / (px.y > 0 ? px.y : 1)};
}

void SyntheticInput::pushButton(uint32_t type, core::Point at) {
  const core::Point p = toWindow(at);
  SDL_Event e{};
  e.type = type;
  e.button.windowID = SDL_GetWindowID(window_.sdlWindow());
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<int>(p.x);
  e.button.y = static_cast<int>(p.y);
  SDL_PushEvent(&e);
}

void SyntheticInput::press(core::Point at) { pushButton(SDL_MOUSEBUTTONDOWN, at); }

void SyntheticInput::move(core::Point to) {
  const core::Point p = toWindow(to);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(window_.sdlWindow());
  // The left button is marked as held whether or not a press came before, so the motion reads as a
  // drag.
  e.motion.state = SDL_BUTTON_LMASK;
  e.motion.x = static_cast<int>(p.x);
  e.motion.y = static_cast<int>(p.y);
  SDL_PushEvent(&e);
}

void SyntheticInput::release(core::Point at) { pushButton(SDL_MOUSEBUTTONUP, at); }

void SyntheticInput::pushFinger(uint32_t type, int64_t id, core::Point at) {
  const core::Point size = window_.sizeInPixels();
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = kTouchDevice;
  e.tfinger.fingerId = id;
  // SDL gives finger positions as fractions from 0 to 1: x = 512 on 2048 pixels is 0.25.
  e.tfinger.x = static_cast<float>(at.x / size.x);
  e.tfinger.y = static_cast<float>(at.y / size.y);
  e.tfinger.pressure = 1;
  SDL_PushEvent(&e);
}

void SyntheticInput::fingerDown(int64_t id, core::Point at) { pushFinger(SDL_FINGERDOWN, id, at); }
void SyntheticInput::fingerMove(int64_t id, core::Point to) { pushFinger(SDL_FINGERMOTION, id, to); }
void SyntheticInput::fingerUp(int64_t id, core::Point at) { pushFinger(SDL_FINGERUP, id, at); }

void SyntheticInput::tapKey(int sdlKeycode) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = SDL_GetWindowID(window_.sdlWindow());
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = sdlKeycode;
  SDL_PushEvent(&e);
  // SDL_PushEvent copies the event, so the same struct can be turned into the key-up, keeping its
  // window and key code.
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

}  // namespace autoplay
