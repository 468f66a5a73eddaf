#pragma once

#include <filesystem>

#include "platform/math.h"
#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// Goes through the screens as a new player would, and saves "screen-<width>-<name>.png" of each.
Case ScreenShots(const std::filesystem::path& folder, const PlaySettings& settings, Int2 size);

}  // namespace vandrel
