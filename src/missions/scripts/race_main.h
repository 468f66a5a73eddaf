#pragma once

#include "missions/scripts/race_mission.h"

namespace vandrel {

class WaypointDriver;

/// A car race against cars that drive themselves round the same waypoints.
class RaceMain : public RaceMission {
 public:
  std::vector<Ref<WaypointDriver>> AllIA;  ///< hidden until the race starts

  void OnWake() override;

 private:
  void HoldRacers() override;
  void ReleaseRacers() override;
  std::vector<RaceStanding> Rivals() const override;
  void OnRaceOver() override;
  static void HoldPlayer(bool held);
};

}  // namespace vandrel
