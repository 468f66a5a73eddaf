#pragma once

#include <vector>

#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// For each vehicle, or only the one with that id if it is not 0: board it through the picker,
/// take it round a circuit, bring it back, stop and get out.
std::vector<Case> VehicleTrials(const PlaySettings& settings, int only_id);

}  // namespace vandrel
