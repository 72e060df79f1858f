/*
 * Wraps two glibc allocator calls; in builds without glibc both functions have empty bodies.
 */
#include "platform/freed_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void releaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void giveLargeBlocksBackAtOnce() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
#endif
}

}  // namespace eng
