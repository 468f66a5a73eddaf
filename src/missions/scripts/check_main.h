#pragma once

#include "missions/scripts/aeroplane_mission.h"

namespace vandrel {

/// A sightseeing flight with a passenger, through a chain of rings and down to a landing.
class CheckMain : public AeroplaneMission {
 public:
  bool ManGetOutAtEnd = true;

 private:
  void StartMission() override { BoardPassengers(); }
  Routine MessageInstruction() override;
  void ApplyRules() override;
};

}  // namespace vandrel
