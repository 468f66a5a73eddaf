#pragma once

#include "missions/scripts/aeroplane_mission.h"

namespace vandrel {

class AircraftAI;

/// Flies the president behind an air force leader, which waits a little for a straggler.
class FollowMe : public AeroplaneMission {
 public:
  enum class Phase { Waiting, Following, Released };

  float MaxDistance = 300;  ///< metres behind at which the mission is lost
  Ref<AircraftAI> myAi1;    ///< DestinationPos rides on it
  Ref<CheckPoint> AircraftAICheck1;

  Phase stepFollowing = Phase::Waiting;

  void SetEndFollow() { stepFollowing = Phase::Released; }

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void KeepUp();

  bool FollowClose = true;  ///< the player has never been beyond the third star's distance
  float currentAISpeedRatio = 1;
};

}  // namespace vandrel
