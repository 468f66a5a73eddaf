#pragma once

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vandrel {

/// For the start of main. A software driver frees megabytes in every frame, and glibc's handing
/// them back to the system each time would double the frame's cost. With a single arena, what the
/// loading threads free serves the game afterwards.
inline void TuneAllocator() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 8 << 20);
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace vandrel
