#pragma once

#include <memory>

struct SDL_Window;

namespace gpu {

// What the window's back buffer holds when a frame starts, as far as the
// GL binding under SDL tells. A surface a present leaves as it is (an EGL
// pbuffer, which SDL's offscreen driver draws into) always holds the last
// frame drawn; a window whose binding reports buffer ages
// (EGL_EXT_buffer_age, GLX_EXT_buffer_age) holds the frame presented that
// many presents ago. Anything else is never relied on. The binding's
// functions come from the GL libraries already loaded, looked up at run
// time: SDL_GL_GetProcAddress hands out stubs for the other binding's
// names, which crash when called.
class WindowBufferAge {
 public:
  // Reads the binding of the GL context current now, which must be the one
  // drawing into `window`.
  explicit WindowBufferAge(SDL_Window* window);
  ~WindowBufferAge();
  WindowBufferAge(const WindowBufferAge&) = delete;
  WindowBufferAge& operator=(const WindowBufferAge&) = delete;

  // Whether the window tells what it holds at all.
  bool known() const { return binding_ != nullptr; }
  // 1 when the back buffer holds the last frame drawn or presented, N when
  // it holds the one presented N presents ago; 0 when its pixels are
  // undefined, the question failed or another context is current.
  int age() const;

 private:
  struct Binding;
  struct Egl;
  struct Glx;
  std::unique_ptr<Binding> binding_;
};

}  // namespace gpu
