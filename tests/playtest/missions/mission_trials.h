#pragma once

#include <filesystem>

#include "playtest/missions/plans.h"
#include "playtest/runner.h"

namespace vandrel {

const MissionPlans& PlansFor(const Table& mission);

/// Each mission won with three stars, and lost in each way that it can be. An `only_id` of 0 is
/// all.
std::vector<Case> MissionTrials(const PlaySettings& settings, int only_id);

/// Each mission won with every vehicle that its picker offers.
std::vector<Case> EveryVehicleTrials(const PlaySettings& settings, int only_id);

/// Each mission in mid-play, and its win dialog.
std::vector<Case> MissionShots(const std::filesystem::path& folder, const PlaySettings& settings);

}  // namespace vandrel
