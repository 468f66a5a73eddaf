#pragma once

#include "missions/scripts/aeroplane_mission.h"

namespace vandrel {

/// A passenger flight that must be smooth: the fourth jolt costs a star.
class TransportTraffic : public AeroplaneMission {
 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void WatchComfort();
  bool WinSatisfied() const { return IsSatisfied > 2; }

  int IsSatisfied = 10;
  double next_jolt_ = 0;  ///< the game time from which another one counts
};

}  // namespace vandrel
