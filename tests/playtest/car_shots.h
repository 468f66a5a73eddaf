#pragma once

#include <filesystem>

#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// Saves "car-<id>-chase.png" and "car-<id>-driver.png": each car boarded in a car park, in the
/// game's own view and from beside its driver's door, with the driver seated.
Case CarShots(const std::filesystem::path& folder, const PlaySettings& settings);

}  // namespace vandrel
