/*
 * Turns SDL events into what the game listens to: mouse and fingers become one stream of pointer
 * events in window pixels, keys reach the Application as game key codes, and focus and lifecycle
 * events become activation notices. pumpEvents() drains the queue into handleEvent(), which works
 * out the pixel scale anew for each event. fingers_ and mouseDown_ hold what is pressed; they
 * decide pointer ids and which releases are passed on. The Application also gets a screen saver
 * callback, which lasts as long as the window.
 */
#include "platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/Application.h"
#include "core/Keys.h"

namespace plat {

uint32_t keyCodeFromSdl(int k) {
  // SDL names letter keys by their lowercase character, the game by the uppercase one: 'a' (97)
  // becomes 'A' (65).
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<uint32_t>(k - SDLK_a + 'A');
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<uint32_t>(k);
  switch (k) {
    case SDLK_LSHIFT: case SDLK_RSHIFT: return core::keys::Shift;
    case SDLK_LCTRL: case SDLK_RCTRL: return core::keys::Control;
    case SDLK_LALT: case SDLK_RALT: return core::keys::Alt;
    case SDLK_RETURN: case SDLK_KP_ENTER: return core::keys::Enter;
    case SDLK_SPACE: return core::keys::Space;
    case SDLK_BACKSPACE: return core::keys::Backspace;
    case SDLK_TAB: return core::keys::Tab;
    case SDLK_LEFT: return core::keys::Left;
    case SDLK_UP: return core::keys::Up;
    case SDLK_RIGHT: return core::keys::Right;
    case SDLK_DOWN: return core::keys::Down;
    case SDLK_ESCAPE: case SDLK_AC_BACK: return core::keys::Back;
    case SDLK_F10: case SDLK_AC_HOME: return core::keys::Exit;
    // Other keys keep their low 24 bits under a marker bit, clear of the letter and digit codes:
    // SDLK_F1, 0x4000003A, becomes 0x0200003A.
    default: return 0x02000000u | static_cast<uint32_t>(k & 0x00FFFFFF);
  }
}

Window::Window(const Options& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
  // Touches arrive as fingers; keep SDL from also faking mouse events from them.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // With high DPI allowed the window may have more pixels than its logical size, hence the scaling
  // in handleEvent().
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreenDesktop) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) throw std::runtime_error(std::string("SDL window: ") + SDL_GetError());
  core::Application::instance().setIdleModeBackend([](core::IdleMode mode) {
    if (mode == core::IdleMode::KeepAwake) SDL_DisableScreenSaver(); else SDL_EnableScreenSaver();
  });
}

Window::~Window() {
  core::Application::instance().setIdleModeBackend(nullptr);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::setIcon(int width, int height, const uint32_t* argb) {
  // The surface borrows the caller's pixels, with rows packed at four bytes a pixel: 32 pixels
  // make a pitch of 128. SDL copies the icon when it is set, so argb need only last for this call.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), width, height, 32, width * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;  // a window without its icon still plays
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

core::Point Window::desktopSize() {
  // Asked before any window exists, SDL's video is started for the question only.
  const bool started = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (!started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {0, 0};
  SDL_DisplayMode mode;
  const bool known = SDL_GetDesktopDisplayMode(0, &mode) == 0;
  // started tells whether video ran before this call; if so it is left running for its user.
  if (!started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!known) return {0, 0};
  return {static_cast<double>(mode.w), static_cast<double>(mode.h)};
}

core::Point Window::sizeInPixels() const {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  return {static_cast<double>(w), static_cast<double>(h)};
}

void Window::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handleEvent(event);
}

void Window::setActive(bool active) {
  // Minimizing can bring both a focus loss and a minimize event; only the first changes anything
  // or notifies.
  if (active == active_) return;
  active_ = active;
  if (!active) {
    // The map is emptied before the Up events go out, so a listener that causes more events does
    // not disturb this loop. The Ups also precede the deactivation notice.
    const auto down = std::exchange(fingers_, {});
    for (const auto& [sdlId, finger] : down) pointer.dispatch({PointerEvent::Kind::Up, finger.id, finger.at});
  }
  if (active) core::Application::instance().notifyActivated();
  else core::Application::instance().notifyDeactivated();
}

int Window::idForNewFinger() const {
  // 0 is given only when no finger and no mouse button is down; otherwise the lowest free number
  // from 1. With fingers 0 and 1 down and 0 lifted, the next finger gets 2, so the primary pointer
  // does not jump to it mid-gesture.
  if (fingers_.empty() && !mouseDown_) return 0;
  for (int id = 1;; ++id) {
    const bool taken = std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second.id == id; });
    if (!taken) return id;
  }
}

void Window::handleEvent(const SDL_Event& e) {
  core::Application& app = core::Application::instance();
  const core::Point size = sizeInPixels();
  int logicalW = 1, logicalH = 1;
  SDL_GetWindowSize(window_, &logicalW, &logicalH);
  // Mouse positions come in logical units: in a window 1024 units and 2048 pixels wide the factor
  // is 2, and x = 100 becomes 200. A zero size falls back to 1.
  const double toPxX = logicalW > 0 ? size.x / logicalW : 1.0;
  const double toPxY = logicalH > 0 ? size.y / logicalH : 1.0;

  switch (e.type) {
    case SDL_QUIT:
      app.exit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      setActive(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setActive(true);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: case SDL_WINDOWEVENT_RESTORED: setActive(true); break;
        default: break;
      }
      break;
    // Lost render target contents are reported like a full device reset, so listeners have one
    // case to handle.
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
      renderDeviceReset.dispatch();
      break;
    case SDL_KEYDOWN:
      // Auto-repeat is dropped, so holding a key counts as one press.
      if (!e.key.repeat) app.pressKey(keyCodeFromSdl(e.key.keysym.sym));
      break;
    case SDL_KEYUP:
      app.releaseKey(keyCodeFromSdl(e.key.keysym.sym));
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events that SDL makes from touches are skipped, as the finger itself is already
      // reported below.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = true;
        pointer.dispatch({PointerEvent::Kind::Down, 0, {e.button.x * toPxX, e.button.y * toPxY}});
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        pointer.dispatch({PointerEvent::Kind::Move, 0, {e.motion.x * toPxX, e.motion.y * toPxY}});
      break;
    case SDL_MOUSEBUTTONUP:
      // A release whose press was not seen here is dropped.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        pointer.dispatch({PointerEvent::Kind::Up, 0, {e.button.x * toPxX, e.button.y * toPxY}});
      }
      break;
    case SDL_FINGERDOWN: case SDL_FINGERMOTION: case SDL_FINGERUP: {
      const auto kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                        : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                 : PointerEvent::Kind::Move;
      auto found = fingers_.find(e.tfinger.fingerId);
      if (found == fingers_.end()) {
        // A finger that went down before this window saw it is ignored.
        if (kind != PointerEvent::Kind::Down) break;
        // The id is chosen before the finger enters the map; counted already, a lone finger would
        // get 1 instead of 0.
        found = fingers_.emplace(e.tfinger.fingerId, Finger{idForNewFinger(), {}}).first;
      }
      // Copied out because the erase below invalidates found.
      const int id = found->second.id;
      // Finger positions are fractions of the window, so they scale by the pixel size directly:
      // 0.25 of 2048 is 512.
      const core::Point at{e.tfinger.x * size.x, e.tfinger.y * size.y};
      // A lifted finger leaves the map before listeners hear of it; otherwise its place is kept
      // for setActive() to end it there.
      if (kind == PointerEvent::Kind::Up) fingers_.erase(found);
      else found->second.at = at;
      pointer.dispatch({kind, id, at});
      break;
    }
    default:
      break;
  }
}

}  // namespace plat
