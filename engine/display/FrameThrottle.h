#pragma once

#include <memory>

struct SDL_Renderer;

namespace gpu {

// Keeps at most one presented frame waiting on the GPU. A present to an
// offscreen surface waits for nothing, so a loop running unpaced would
// queue frame after frame in the driver, each holding its commands in
// memory, until something forces them out all at once. Only the OpenGL
// back end needs it; the others wait in their present or draw at once.
class FrameThrottle {
 public:
  explicit FrameThrottle(SDL_Renderer* renderer);
  ~FrameThrottle();
  FrameThrottle(const FrameThrottle&) = delete;
  FrameThrottle& operator=(const FrameThrottle&) = delete;

  bool active() const { return gl_ != nullptr; }
  // Right after a present: sends that frame on and waits until the one before it is drawn.
  void framePresented();

 private:
  struct Gl;
  std::unique_ptr<Gl> gl_;
};

}  // namespace gpu
