#pragma once

#include "missions/scripts/aeroplane_mission.h"

namespace vandrel {

/// Tows a banner over the beach for the tourists to see, then lands on the lake.
class PubMain : public AeroplaneMission {
 public:
  float TimeLeft = 55;  ///< seconds of flight still to show the banner inside the zone
  /// Counts as inside until the zone first reports the aeroplane leaving.
  bool IsFlyingZone = true;
  Ref<Object> DestinationPosTourist;  ///< the beach; DestinationPos is the landing on the lake
  Ref<Object> Pub;                    ///< the banner

  std::string msgGoal = "No passengers today! Get paid to show Ads in <color=lime>the Sky</color>";
  std::string msgGoodFlight =
      "Fly over <color=lime>the Beach</color> to show the banner during "
      "<color=orange>55sec</color>";
  std::string msgOK = "<color=lime>Good job !</color> Tourists have seen the Ads";
  std::string msgOK2 =
      "<color=lime>Great</color>, now go <color=orange>Landing</color> on the lake";
  std::string msgBrake = "Use <color=orange>brake button</color> to Stop.";
  std::string msgTouristFar = "You are <color=orange>too far</color> from Tourists...";
  std::string msgTouristClose = "The Tourists <color=lime>can see</color> the banner! Continue";

  /// Bound to the beach's viewing zone.
  void EventFlyingZone(bool yes);
  /// The banner has been seen for long enough.
  void ActiveEnd();

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void ShowTime() const;
};

}  // namespace vandrel
