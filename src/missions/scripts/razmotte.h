#pragma once

#include "missions/scripts/aeroplane_mission.h"

namespace vandrel {

/// Carries uranium to the nuclear plant below the radar, then lands on a runway nearby.
class Razmotte : public AeroplaneMission {
 public:
  Ref<Object> DestinationPos1;  ///< the plant
  Ref<Object> DestinationPos2;  ///< the runway's end zone

  float MaxDistance = 30;  ///< metres above the ground at which the radar sees it
  bool NearGround = true;  ///< it has kept below the third star's height
  int stepMission = 0;     ///< 0 while the radar watches, 1 once the plant is reached
  float currentAlt = 0;    ///< metres above the ground, smoothed over about a second

  std::string msgGoal =
      "<color=orange>Uranium</color> is in the airplane, go to <color=lime>nuclear plant</color>";
  std::string msgWarning =
      "Hight risk mission. Be <color=red>discreet</color>, stay under the "
      "<color=orange>Radar</color>";
  std::string msgWarning2 =
      "Altitude must be under <color=orange>30m</color>. Fly near to the "
      "<color=orange>ground</color>";
  std::string msgOK2 =
      "<color=lime>Great</color>, now go <color=orange>Landing</color> on the runway";
  std::string msgOK =
      "<color=lime>Great</color>, Uranium is in a <color=orange>safe place</color> !";
  std::string msg8 = "Use <color=orange>brake button</color> to Stop.";

  /// The plant is reached: from now on only the landing counts.
  void EndMission();

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void ShowStars() override;
  void WatchRadar();
};

}  // namespace vandrel
