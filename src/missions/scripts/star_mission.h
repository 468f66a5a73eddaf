#pragma once

#include "missions/scripts/aeroplane_mission.h"

namespace vandrel {

/// Carries a policeman to the short deck of the aircraft carrier.
class StarMission : public AeroplaneMission {
 private:
  void StartMission() override { BoardPassengers(); }
  Routine MessageInstruction() override;
  void ApplyRules() override;
};

}  // namespace vandrel
