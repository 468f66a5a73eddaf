#pragma once

#include <map>
#include <string>

#include "content/kit/table.h"
#include "platform/scene.h"

namespace vandrel {

/// Fills the root of a mission's template from its table: the script, and its props.
using StageBuilder = void (*)(Object& root, const Table& mission);

/// By the name of their script, which a mission's table gives as "script".
using StageBuilders = std::map<std::string, StageBuilder>;

StageBuilders PassengerFlightStages();
StageBuilders AirMissionStages();
StageBuilders GroundStages();
StageBuilders HelicopterStages();
StageBuilders DemolitionStages();

Template MissionStage(const Table& mission);

}  // namespace vandrel
