/*
 * Feeds hand-built SDL finger and focus events to a window's handleEvent and checks the pointer
 * events that reach its listener. Both tests record an event twice, as a short text in seen and as
 * a position in at, so equal indexes in the two vectors speak of the same event. The order of the
 * input matters as much as its content, because the id a finger gets depends on which fingers were
 * down before it.
 */
#include "core/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = core::PointerEvent::Kind;

// SDL gives touch positions as fractions of the window, so x = 0.25 means a quarter of its width,
// not a pixel. Fields not set here stay zero.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x = 0.5f, float y = 0.5f) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

std::string describe(const core::PointerEvent& p) {
  const char* kind = p.kind == Kind::Down ? "down" : p.kind == Kind::Up ? "up" : "move";
  return std::string(kind) + " " + std::to_string(p.id);
}

// The classic display follows pointer 0 only, so a touch screen must give
// that id to the primary finger; the others need ids of their own.
TEST(Window, FingersBecomePointersWithThePrimaryFingerAsZero) {
  core::Window window(core::Window::Options{.title = "test", .width = 64, .height = 48});
  std::vector<std::string> seen;
  std::vector<core::Point> at;
  window.pointer.add([&](const core::PointerEvent& p) {
    seen.push_back(describe(p));
    at.push_back(p.devicePx);
  });

  // None of these equals the pointer id expected for it, and the first does not fit in 32 bits, so
  // handing SDL's ids through would fail.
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

  // The third finger becomes 2: pointer 0 has lifted, but the second finger still holds 1, so the
  // numbering goes on. With no finger left it starts again, and the finger that was 1 returns as
  // 0.
  const std::vector<std::string> expected = {"down 0", "down 1", "move 0", "up 0", "down 2",
                                             "up 1",   "up 2",   "down 0", "up 0"};
  EXPECT_EQ(seen, expected);
  // A scaled display may give the window more pixels than the size asked for, so the expected
  // position comes from the real size.
  const core::Point size = window.sizeInPixels();
  ASSERT_FALSE(at.empty());
  EXPECT_DOUBLE_EQ(at[0].x, 0.25 * size.x);
  EXPECT_DOUBLE_EQ(at[0].y, 0.5 * size.y);
}

TEST(Window, FingersStillDownEndWhereTheyWereWhenTheAppLosesFocus) {
  core::Window window(core::Window::Options{.title = "test", .width = 64, .height = 48});
  std::vector<std::string> seen;
  std::vector<core::Point> at;
  window.pointer.add([&](const core::PointerEvent& p) {
    seen.push_back(describe(p));
    at.push_back(p.devicePx);
  });
  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_Event focusGained = focusLost;
  focusGained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;

  for (const SDL_Event& e : {finger(SDL_FINGERDOWN, 3), finger(SDL_FINGERMOTION, 3, 0.75f, 0.25f), focusLost,
                             // Lifted while away: already ended.
                             finger(SDL_FINGERUP, 3), focusGained, finger(SDL_FINGERDOWN, 4)})
    window.handleEvent(e);

  EXPECT_EQ(seen, (std::vector<std::string>{"down 0", "move 0", "up 0", "down 0"}));
  ASSERT_EQ(at.size(), 4u);
  // The focus event carries no position, so the up must repeat the move to (0.75, 0.25), not the
  // default (0.5, 0.5) of the down.
  EXPECT_EQ(at[2].x, at[1].x);
  EXPECT_EQ(at[2].y, at[1].y);
}

}  // namespace
