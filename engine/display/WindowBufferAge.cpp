#include "display/WindowBufferAge.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <string_view>

// Last: Xlib's macros (None, Bool, Status) stay out of everything above.
#include <GL/glx.h>
#include <GL/glxext.h>

namespace gpu {

namespace {
// Whether a space-separated extension list names `name` whole.
bool listed(const char* extensions, std::string_view name) {
  if (!extensions) return false;
  for (std::string_view rest = extensions; !rest.empty();) {
    const std::size_t end = rest.find(' ');
    if (rest.substr(0, end) == name) return true;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return false;
}

// The library SDL loaded for the binding, or null when it is not in the
// process: nothing is loaded here.
void* loadedLibrary(const char* name) { return dlopen(name, RTLD_NOW | RTLD_NOLOAD); }

template <typename Function>
bool find(void* library, const char* name, Function& into) {
  into = reinterpret_cast<Function>(dlsym(library, name));
  return into != nullptr;
}
}  // namespace

struct WindowBufferAge::Binding {
  explicit Binding(void* library) : library(library) {}
  virtual ~Binding() { dlclose(library); }
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;
  // With the context current.
  virtual int age() const = 0;

  void* library;
  SDL_GLContext context = nullptr;
};

struct WindowBufferAge::Egl : Binding {
  using Binding::Binding;

  bool read(SDL_GLContext current) {
    if (!find(library, "eglGetCurrentContext", getContext) || !find(library, "eglGetCurrentDisplay", getDisplay) ||
        !find(library, "eglGetCurrentSurface", getSurface) || !find(library, "eglQuerySurface", querySurface) ||
        !find(library, "eglQueryString", queryString))
      return false;
    if (getContext() != current) return false;
    context = current;
    const EGLDisplay display = getDisplay();
    reportsAge = listed(queryString(display, EGL_EXTENSIONS), "EGL_EXT_buffer_age");
    return pbuffer(display, getSurface(EGL_DRAW)) || reportsAge;
  }

  // Only a pbuffer answers this; any other surface leaves the value as it was.
  bool pbuffer(EGLDisplay display, EGLSurface surface) const {
    EGLint largest = -1;
    return querySurface(display, surface, EGL_LARGEST_PBUFFER, &largest) == EGL_TRUE && largest != -1;
  }

  int age() const override {
    const EGLDisplay display = getDisplay();
    const EGLSurface surface = getSurface(EGL_DRAW);
    if (surface == EGL_NO_SURFACE) return 0;
    // Presenting a pbuffer has no effect on it.
    if (pbuffer(display, surface)) return 1;
    EGLint age = 0;
    if (!reportsAge || querySurface(display, surface, EGL_BUFFER_AGE_EXT, &age) != EGL_TRUE) return 0;
    return age > 0 ? age : 0;
  }

  decltype(&eglGetCurrentContext) getContext = nullptr;
  decltype(&eglGetCurrentDisplay) getDisplay = nullptr;
  decltype(&eglGetCurrentSurface) getSurface = nullptr;
  decltype(&eglQuerySurface) querySurface = nullptr;
  decltype(&eglQueryString) queryString = nullptr;
  bool reportsAge = false;
};

struct WindowBufferAge::Glx : Binding {
  using Binding::Binding;

  bool read(SDL_GLContext current) {
    if (!find(library, "glXGetCurrentContext", getContext) || !find(library, "glXGetCurrentDisplay", getDisplay) ||
        !find(library, "glXGetCurrentDrawable", getDrawable) || !find(library, "glXQueryContext", queryContext) ||
        !find(library, "glXQueryExtensionsString", queryExtensions) ||
        !find(library, "glXQueryDrawable", queryDrawable))
      return false;
    if (getContext() != current) return false;
    context = current;
    Display* display = getDisplay();
    int screen = 0;
    // An attribute the server does not know is an X error, which ends the
    // program: ask only what the extension list promises.
    return display && queryContext(display, getContext(), GLX_SCREEN, &screen) == Success &&
           listed(queryExtensions(display, screen), "GLX_EXT_buffer_age");
  }

  int age() const override {
    Display* display = getDisplay();
    const GLXDrawable drawable = getDrawable();
    if (!display || !drawable) return 0;
    unsigned int age = 0;
    queryDrawable(display, drawable, GLX_BACK_BUFFER_AGE_EXT, &age);
    return static_cast<int>(std::min(age, 255u));
  }

  decltype(&glXGetCurrentContext) getContext = nullptr;
  decltype(&glXGetCurrentDisplay) getDisplay = nullptr;
  decltype(&glXGetCurrentDrawable) getDrawable = nullptr;
  decltype(&glXQueryContext) queryContext = nullptr;
  decltype(&glXQueryExtensionsString) queryExtensions = nullptr;
  decltype(&glXQueryDrawable) queryDrawable = nullptr;
};

WindowBufferAge::WindowBufferAge(SDL_Window* window) {
  const SDL_GLContext current = SDL_GL_GetCurrentContext();
  if (!window || !current || SDL_GL_GetCurrentWindow() != window) return;
  // SDL's own names for the two libraries; a binding is taken only when
  // its current context is SDL's.
  if (void* egl = loadedLibrary("libEGL.so.1")) {
    auto binding = std::make_unique<Egl>(egl);
    if (binding->read(current)) {
      binding_ = std::move(binding);
      return;
    }
  }
  if (void* glx = loadedLibrary("libGL.so.1")) {
    auto binding = std::make_unique<Glx>(glx);
    if (binding->read(current)) binding_ = std::move(binding);
  }
}

WindowBufferAge::~WindowBufferAge() = default;

int WindowBufferAge::age() const {
  if (!binding_ || SDL_GL_GetCurrentContext() != binding_->context) return 0;
  return binding_->age();
}

}  // namespace gpu
