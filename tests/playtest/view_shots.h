#pragma once

#include <filesystem>
#include <vector>

#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// For each vehicle, boarded where its trial boards it, pictures of what the player sees: the
/// picker, the climb aboard ("views-<id>-boarding.png", a frame each 0.25 s), the chase view on its
/// own ground ("views-<id>-chase.png") and each view that C steps to after it, and all of these on
/// one sheet ("views-<id>.png").
std::vector<Case> ViewShots(const std::filesystem::path& folder, const PlaySettings& settings);

}  // namespace vandrel
