#pragma once

#include <vector>

#include "missions/scripts/demolition_mission.h"

namespace vandrel {

class AircraftAI;
class CheckPoint;
class DemolitionHeliOne;

/// A hijacked aircraft takes off as soon as the helicopter moves; once the order comes it is to be
/// shot down with rockets, which do not home, before the clock runs out.
class DemolitionHeli : public DemolitionMission {
 public:
  DemolitionHeli();

  float Timeleft = 60;  ///< seconds
  float currentAISpeedRatio = 1;
  Ref<AircraftAI> myAi1;
  Ref<CheckPoint> AircraftAICheck1;
  std::vector<Ref<DemolitionHeliOne>> AllDestroyObject;  ///< found under the script's object

  std::string msg1 =
      "<color=red>Alert ! Alert !</color> Terrorist has <color=orange>hijacked</color> an "
      "aircraft !";
  std::string msg11 =
      "<color=red>Follow</color> the aircraft and <color=orange>wait</color> for instruction...";
  std::string msg2 = "Authorisation to <color=red>shot it down</color> with rockets...";
  std::string msg3 = "Launch <color=orange>rockets !</color>";
  std::string msg33 = "<color=lime>Great</color>, launch one more <color=orange>rockets !</color>";

  int stepFollowing = 0;  ///< 1 once the aircraft has taken off

  void OnActionBT(bool on) override;
  void EventImpactObject();
  void EventDestroyObject();

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void KeepPace();
  void ShowTime() const;
};

}  // namespace vandrel
