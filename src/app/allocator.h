#pragma once

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vandrel {

/// For the start of main. A software driver frees megabytes in every frame, and glibc's handing
/// them back to the system each time would double the frame's cost. Blocks of 2 MiB and more
/// (pictures, textures, buffers to draw in) are mapped for themselves, so they go back whole when
/// freed, rather than leaving holes: the peak fell by about 5 MiB, at no cost to the frame. A few
/// arenas let the loading threads allocate side by side: with a single one they took turns, and the
/// world took half as long again to load. Each arena keeps what was freed in it, so one for every
/// core cost 20 MiB.
inline void TuneAllocator() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
  mallopt(M_ARENA_MAX, 4);
#endif
}

}  // namespace vandrel
