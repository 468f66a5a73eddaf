#pragma once

#include <filesystem>

#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// Saves "car-<id>-driver.png" and "car-<id>-door.png": each car boarded in a car park, seen from
/// beside its driver's door with the driver seated, and as the driver opens it to get out.
Case CarShots(const std::filesystem::path& folder, const PlaySettings& settings);

}  // namespace vandrel
