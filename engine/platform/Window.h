#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/Geometry.h"
#include "core/Signal.h"

struct SDL_Window;
union SDL_Event;

namespace plat {

struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind;
  int id;            // 0 is the mouse or the primary finger
  core::Point devicePx;    // in window pixels
};

// The platform window on SDL2: it turns OS events into pointer events,
// lifecycle notifications and keys of the Application, and reports a lost
// render device. The GPU display makes its renderer on sdlWindow().
class Window {
 public:
  struct Options {
    std::string title;
    int width = 1024;
    int height = 768;
    bool fullscreenDesktop = false;
  };

  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The desktop's full-screen size in pixels; (0, 0) when it cannot be told.
  static core::Point desktopSize();

  SDL_Window* sdlWindow() const { return window_; }
  // The picture the desktop shows for the window: width x height pixels of
  // straight (not premultiplied) ARGB, row after row.
  void setIcon(int width, int height, const uint32_t* argb);
  core::Point sizeInPixels() const;

  core::Signal<const PointerEvent&> pointer;
  core::Signal<> renderDeviceReset;

  // Polls every pending OS event; the loop's Input phase calls it.
  void pumpEvents();
  void handleEvent(const SDL_Event& event);

 private:
  // Leaving, the app may never hear of the fingers lifted meanwhile: each
  // finger still down ends where it was last seen.
  void setActive(bool active);
  // The pointer id of a finger going down: 0 when nothing else touches,
  // as the classic display follows only the primary pointer.
  int idForNewFinger() const;

  SDL_Window* window_ = nullptr;
  bool active_ = true;
  bool mouseDown_ = false;
  struct Finger {
    int id;
    core::Point at;
  };
  std::map<int64_t, Finger> fingers_;  // by SDL finger id, while down
};

// SDL2 keycode to the game's key code (core/Keys.h).
uint32_t keyCodeFromSdl(int sdlKeycode);

}  // namespace plat
