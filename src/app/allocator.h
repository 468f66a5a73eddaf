#pragma once

#include <algorithm>
#include <cstdlib>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vandrel {

/// For the start of main. A software driver frees megabytes in every frame, and glibc's handing
/// them back to the system each time would double the frame's cost. An arena for each core lets
/// the loading threads allocate side by side: with a single one they took turns, and the world
/// took half as long again to load. What they free is trimmed once the island is prepared.
inline void TuneAllocator() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 8 << 20);
  mallopt(M_ARENA_MAX, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
#endif
}

}  // namespace vandrel
