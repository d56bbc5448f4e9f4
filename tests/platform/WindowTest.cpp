/*
 * Builds SDL events by hand, passes them straight to plat::Window::handleEvent and compares what
 * comes out with an expected list. The finger tests share a fixture that writes down each pointer
 * event as text and as a position, so a whole gesture is checked in order. The lifecycle test
 * listens on the application singleton instead, which outlives a test and is therefore reset
 * before and after it. The key table is checked without a window.
 */
#include "platform/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Application.h"
#include "core/Keys.h"

namespace {

using Kind = plat::PointerEvent::Kind;

// SDL gives finger positions as fractions of the window, from 0 to 1, so the defaults put the
// finger in the middle.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x = 0.5f, float y = 0.5f) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

std::string describe(const plat::PointerEvent& p) {
  const char* kind = p.kind == Kind::Down ? "down" : p.kind == Kind::Up ? "up" : "move";
  return std::string(kind) + " " + std::to_string(p.id);
}

// A small window whose pointer events are written down as they come.
class WindowPointers : public ::testing::Test {
 protected:
  // Subscribing in the constructor body means that the window and both lists already exist when
  // the first event can arrive.
  WindowPointers() {
    window.pointer.add([this](const plat::PointerEvent& p) {
      // Both lists grow together, so seen[i] and at[i] belong to the same event.
      seen.push_back(describe(p));
      at.push_back(p.devicePx);
    });
  }
  plat::Window window{plat::Window::Options{.title = "test", .width = 64, .height = 48}};
  std::vector<std::string> seen;
  std::vector<core::Point> at;
};

// The classic display follows pointer 0 only, so a touch screen must give
// that id to the primary finger; the others need ids of their own.
TEST_F(WindowPointers, FingersBecomePointersWithThePrimaryFingerAsZero) {

  // The first id needs more than 32 bits and the ids do not ascend, so neither a raw id nor its
  // rank can pass for a pointer number.
  const SDL_FingerID first = 7'000'000'001, second = 42, third = 9;
  for (const SDL_Event& e : {
           finger(SDL_FINGERDOWN, first, 0.25f, 0.5f),
           finger(SDL_FINGERDOWN, second),
           finger(SDL_FINGERMOTION, first),
           finger(SDL_FINGERUP, first),
           // Not primary: another finger is still down.
           finger(SDL_FINGERDOWN, third),
           finger(SDL_FINGERUP, second),
           finger(SDL_FINGERUP, third),
           // Nothing touches any more: the next finger is primary again.
           finger(SDL_FINGERDOWN, second),
           finger(SDL_FINGERUP, second),
           // Seen only from its middle: nothing to report.
           finger(SDL_FINGERMOTION, 555),
           finger(SDL_FINGERUP, 555),
       })
    window.handleEvent(e);

  // Eleven events give nine entries, as the two of finger 555 are dropped. The third finger
  // becomes 2 although 0 is free by then, because 0 is given out only when no finger is down.
  const std::vector<std::string> expected = {"down 0", "down 1", "move 0", "up 0", "down 2",
                                             "up 1",   "up 2",   "down 0", "up 0"};
  EXPECT_EQ(seen, expected);
  // Positions are in device pixels, which can outnumber the 64 x 48 asked for on a dense display,
  // so the expected values come from the real pixel size.
  const core::Point size = window.sizeInPixels();
  ASSERT_FALSE(at.empty());
  EXPECT_DOUBLE_EQ(at[0].x, 0.25 * size.x);
  EXPECT_DOUBLE_EQ(at[0].y, 0.5 * size.y);
}

TEST_F(WindowPointers, FingersStillDownEndWhereTheyWereWhenTheAppLosesFocus) {
  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_Event focusGained = focusLost;
  focusGained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;

  // The focus loss itself has to produce the "up", and the later lift must not produce a second
  // one. Finger 4 then starts as pointer 0, which shows that no finger is still counted as down.
  for (const SDL_Event& e : {finger(SDL_FINGERDOWN, 3), finger(SDL_FINGERMOTION, 3, 0.75f, 0.25f), focusLost,
                             // Lifted while away: already ended.
                             finger(SDL_FINGERUP, 3), focusGained, finger(SDL_FINGERDOWN, 4)})
    window.handleEvent(e);

  EXPECT_EQ(seen, (std::vector<std::string>{"down 0", "move 0", "up 0", "down 0"}));
  ASSERT_EQ(at.size(), 4u);
  // The up event repeats the place of the last move (0.75, 0.25), not that of the first touch.
  EXPECT_EQ(at[2].x, at[1].x);
  EXPECT_EQ(at[2].y, at[1].y);
}

// Letters map to their capitals whatever the case of the SDL code, and both Shift keys share one
// code.
TEST(KeyCodes, SdlKeysMapToTheGameCodes) {
  const std::pair<int, uint32_t> cases[] = {
      {SDLK_LSHIFT, core::keys::Shift}, {SDLK_RSHIFT, core::keys::Shift}, {SDLK_ESCAPE, core::keys::Back},
      {SDLK_AC_BACK, core::keys::Back}, {SDLK_F10, core::keys::Exit},     {SDLK_a, 'A'},
      {SDLK_z, 'Z'},              {SDLK_7, '7'},              {SDLK_SPACE, core::keys::Space},
  };
  for (const auto& [sdl, code] : cases) EXPECT_EQ(plat::keyCodeFromSdl(sdl), code) << SDL_GetKeyName(sdl);
  // These two have no expected code here; they only must not collapse into one.
  EXPECT_NE(plat::keyCodeFromSdl(SDLK_F1), plat::keyCodeFromSdl(SDLK_F2));
}

struct WindowAndApp : ::testing::Test {
  // One instance serves the whole process, so state left by one test would reach the next without
  // the resets.
  core::Application& app = core::Application::instance();
  void SetUp() override { app.reset(); }
  void TearDown() override { app.reset(); }
};

TEST_F(WindowAndApp, OsEventsBecomeLifecycleAndKeys) {
  plat::Window window(plat::Window::Options{.title = "test", .width = 64, .height = 48});
  std::vector<std::string> log;
  app.activated.add([&] { log.push_back("activate"); });
  app.deactivated.add([&] { log.push_back("deactivate"); });
  app.keyDown.add([&](core::KeyEvent& e) { log.push_back("down " + std::to_string(e.code)); });
  app.keyUp.add([&](core::KeyEvent& e) { log.push_back("up " + std::to_string(e.code)); });

  auto windowEvent = [](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  };
  auto keyEvent = [](Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
  };
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  SDL_Event foreground{};
  foreground.type = SDL_APP_DIDENTERFOREGROUND;

  // Focus loss and minimising together are one deactivation.
  window.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  window.handleEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  window.handleEvent(windowEvent(SDL_WINDOWEVENT_RESTORED));
  window.handleEvent(background);
  window.handleEvent(foreground);
  window.handleEvent(keyEvent(SDL_KEYDOWN, SDLK_RSHIFT));
  window.handleEvent(keyEvent(SDL_KEYDOWN, SDLK_RSHIFT, 1));  // auto-repeat
  window.handleEvent(keyEvent(SDL_KEYUP, SDLK_RSHIFT));

  // Eight events give six entries: minimising adds nothing after the focus loss, and the
  // auto-repeat is dropped. Restoring is enough to activate again, without a focus-gained event,
  // so going to the background counts as a second deactivation.
  const std::vector<std::string> expected = {"deactivate", "activate", "deactivate", "activate",
                                             "down 16",    "up 16"};
  EXPECT_EQ(log, expected);
}

}  // namespace
