#pragma once

#include <cairo.h>

namespace vec {

// A cairo context over a 1x1 surface for measuring text and testing hits,
// one a thread and destroyed with it, so that worker threads, which come and
// go, leave nothing behind.
cairo_t* scratchContext();

}  // namespace vec
