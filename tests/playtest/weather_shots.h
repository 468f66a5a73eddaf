#pragma once

#include <cstdint>
#include <filesystem>

#include "playtest/runner.h"

namespace vandrel {

/// Saves "weather-<name>.png" for each weather and for the turning points of the day.
Case WeatherShots(const std::filesystem::path& folder, uint64_t seed);

}  // namespace vandrel
