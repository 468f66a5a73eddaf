#pragma once

#include <filesystem>

#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// Saves "zone-<name>-air.png" and "zone-<name>-ground.png" for each zone and landmark.
Case ZoneShots(const std::filesystem::path& folder, const PlaySettings& settings);

/// Saves "weather-<name>.png" for each weather and for the turning points of the day.
Case WeatherShots(const std::filesystem::path& folder, const PlaySettings& settings);

}  // namespace vandrel
