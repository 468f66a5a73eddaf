#pragma once

#include <vector>

#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// The buttons of the main road: pause, map, shop, the briefing's abort, giving up and retrying,
/// and going home.
std::vector<Case> ScreenTrials(const PlaySettings& settings);

}  // namespace vandrel
