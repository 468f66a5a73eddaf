#pragma once

#include <vector>

#include "content/kit/table.h"
#include "platform/scene.h"

namespace vandrel {

class MissionOne;

/// Mission 1 first.
std::vector<Table> MissionTables();

/// Adds the missions of assets/missions with their spawns, and returns them in order. Those beyond
/// Config::NbMission are for developers only.
std::vector<MissionOne*> AddMissions(Object& parent, Object& map_icons);

}  // namespace vandrel
