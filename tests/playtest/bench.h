#pragma once

#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// Times a fixed flight from the city across the island at each quality. Run it on its own.
Case Bench(const PlaySettings& settings);

}  // namespace vandrel
