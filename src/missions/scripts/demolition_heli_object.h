#pragma once

#include <vector>

#include "missions/scripts/demolition_mission.h"

namespace vandrel {

class DemolitionHeliObjectOne;

/// Obstacles block a road: each is to be blown apart with a rocket, with as few misses as can be,
/// and then the helicopter lands. There is no clock.
class DemolitionHeliObject : public DemolitionMission {
 public:
  DemolitionHeliObject();

  std::vector<Ref<DemolitionHeliObjectOne>> AllDestroyObject;  ///< found under the script's object

  std::string msg1 =
      "There are <color=orange>obstacles</color> on the Road. <color=orange>Clear it !</color>";
  std::string msg2 = "Authorisation to use <color=red>rockets</color>...";
  std::string msg3 = "Launch <color=orange>rockets !</color>";

  void EventDestroyObject();

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void ShowCleared() const;
};

}  // namespace vandrel
