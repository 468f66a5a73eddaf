#pragma once

#include <filesystem>

#include "platform/picture.h"
#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// Saves each catalogue entry's picture as "vehicle-<id>.png", and "vehicles-<kind>.png" with all
/// of a kind side by side; "cars-outlines.png" has the cars in outline.
Case VehicleShots(const std::filesystem::path& folder, const PlaySettings& settings);

}  // namespace vandrel
