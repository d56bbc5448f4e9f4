#include "display/FrameThrottle.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>

namespace gpu {

struct FrameThrottle::Gl {
  SDL_Window* window;
  SDL_GLContext context;
  PFNGLFENCESYNCPROC fenceSync;
  PFNGLCLIENTWAITSYNCPROC clientWaitSync;
  PFNGLDELETESYNCPROC deleteSync;
  void(APIENTRY* flush)();
  GLsync pending = nullptr;
};

namespace {
// Past this a frame is let go unwaited rather than hang the game on a stuck driver.
constexpr GLuint64 waitLimitNs = 1'000'000'000;
}  // namespace

FrameThrottle::FrameThrottle(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0) return;
  // The renderer's context is current once it has been made.
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  const SDL_GLContext context = SDL_GL_GetCurrentContext();
  if (!window || !context || !SDL_GL_ExtensionSupported("GL_ARB_sync")) return;
  auto gl = std::make_unique<Gl>();
  gl->window = window;
  gl->context = context;
  gl->fenceSync = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
  gl->clientWaitSync = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
  gl->deleteSync = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
  gl->flush = reinterpret_cast<void(APIENTRY*)()>(SDL_GL_GetProcAddress("glFlush"));
  if (gl->fenceSync && gl->clientWaitSync && gl->deleteSync && gl->flush) gl_ = std::move(gl);
}

// The context takes any fence still pending with it.
FrameThrottle::~FrameThrottle() = default;

void FrameThrottle::framePresented() {
  if (!gl_) return;
  // Another renderer may have drawn since.
  if (SDL_GL_GetCurrentContext() != gl_->context && SDL_GL_MakeCurrent(gl_->window, gl_->context) != 0) return;
  const GLsync previous = gl_->pending;
  gl_->pending = gl_->fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  gl_->flush();
  if (!previous) return;
  gl_->clientWaitSync(previous, 0, waitLimitNs);
  gl_->deleteSync(previous);
}

}  // namespace gpu
