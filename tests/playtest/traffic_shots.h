#pragma once

#include <filesystem>

#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// Saves "traffic-<name>.png": cars on the roads from beside them, and close to a few.
Case TrafficShots(const std::filesystem::path& folder, const PlaySettings& settings);

}  // namespace vandrel
