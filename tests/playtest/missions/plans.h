#pragma once

#include <map>
#include <string>
#include <vector>

#include "playtest/missions/mission_run.h"

namespace vandrel {

/// What to do in a mission, through inputs alone.
using Plan = void (*)(MissionRun&);

/// A way to lose. The case goes on to retry and win, which shows that the loss left nothing behind.
struct Blunder {
  std::string Explanation;  ///< what the lost dialog must say
  Plan Commit;
};

struct MissionPlans {
  Plan Win;  ///< with three stars
  std::vector<Blunder> Blunders;
};

/// By the name of their script.
using PlanBook = std::map<std::string, MissionPlans>;

PlanBook PassengerFlightPlans();
PlanBook AirMissionPlans();
PlanBook GroundPlans();
PlanBook HelicopterPlans();
PlanBook DemolitionPlans();

}  // namespace vandrel
