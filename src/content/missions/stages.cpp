/*
 * Gathers the stage builders of all the groups in one map and picks the one that the mission's
 * "script" names.
 */
#include "content/missions/stages.h"

namespace vandrel {

Template MissionStage(const Table& mission) {
  StageBuilders builders;
  builders.merge(PassengerFlightStages());
  builders.merge(AirMissionStages());
  builders.merge(GroundStages());
  builders.merge(HelicopterStages());
  builders.merge(DemolitionStages());

  const auto script = mission["script"].As<std::string>();
  const auto found = builders.find(script);
  if (found == builders.end()) mission["script"].Refuse("the name of a mission script");
  // Captures copies, since the map and perhaps the caller's table are gone when the template is
  // used.
  return {script, [build = found->second, mission](Object& root) { build(root, mission); }};
}

}  // namespace vandrel
