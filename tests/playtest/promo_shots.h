#pragma once

#include <filesystem>

#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// The cross-promotion tiles of the menu, its top games and quit screens, the pause dialog and the
/// briefing, with the publisher's server played by one on this machine: "promo-<screen>.png".
Case PromoShots(const std::filesystem::path& folder, const PlaySettings& settings);

}  // namespace vandrel
