#pragma once

#include <vector>

#include "platform/math.h"
#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// For each vehicle, or only the one with that id if it is not 0: board it through the picker,
/// take it round a circuit, bring it back, stop and get out.
/// Where the trials board the vehicle with that id: its apron, car park, helipad or berth.
Vec3 HomeOf(int id);

std::vector<Case> VehicleTrials(const PlaySettings& settings, int only_id);

}  // namespace vandrel
