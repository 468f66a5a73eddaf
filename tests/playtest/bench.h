#pragma once

#include <cstdint>

#include "playtest/runner.h"

namespace vandrel {

/// Times a fixed flight from the city across the island at each quality. Run it on its own.
Case Bench(uint64_t seed);

}  // namespace vandrel
