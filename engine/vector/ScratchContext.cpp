/*
 * Keeps one cairo context per thread, made on the thread's first call. The context holds its own
 * reference to the surface, so the constructor releases its reference at once.
 */
#include "vector/ScratchContext.h"

namespace vec {
namespace {

class Scratch {
 public:
  Scratch() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cr_ = cairo_create(surface);
    cairo_surface_destroy(surface);
  }
  ~Scratch() { cairo_destroy(cr_); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  cairo_t* get() const { return cr_; }

 private:
  cairo_t* cr_;
};

}  // namespace

cairo_t* scratchContext() {
  thread_local Scratch scratch;
  return scratch.get();
}

}  // namespace vec
