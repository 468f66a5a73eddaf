#pragma once

#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// Watches the ambient traffic for ten game minutes: from a town's streets on foot, and from a
/// helicopter that flies along the roads.
std::vector<Case> TrafficTrials(const PlaySettings& settings);

}  // namespace vandrel
