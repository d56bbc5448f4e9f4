#include "core/Heap.h"

#include <cstdlib>  // names the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace core {

void returnLargeBuffersToTheSystem() {
#if defined(__GLIBC__)
  // The library's own starting bar, fixed: setting it stops it from moving.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void releaseFreedHeap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace core
