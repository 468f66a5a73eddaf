#pragma once

#include <vector>

#include "missions/scripts/demolition_mission.h"

namespace vandrel {

class DemolitionHeliCarsOne;
class WaypointDriver;

/// Gangsters drive off along the road as soon as the helicopter moves, and each car is to be
/// stopped with a rocket before the clock runs out.
class DemolitionHeliCars : public DemolitionMission {
 public:
  DemolitionHeliCars();

  float Timeleft = 60;  ///< seconds
  std::vector<Ref<WaypointDriver>> AllIA;
  std::vector<Ref<DemolitionHeliCarsOne>> AllDestroyObject;  ///< found under the script's object

  std::string msg1 =
      "<color=red>Alert ! Alert !</color> Gangsters are in the <color=orange>cars</color> !";
  std::string msg2 = "Authorisation to <color=red>destroy them</color> with rockets...";
  std::string msg3 = "Launch <color=orange>rockets !</color>";

  int stepFollowing = 0;  ///< 1 once the cars have driven off

  void EventDestroyObject();

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void ShowStopped() const;
  void ShowTime() const;
  void HoldCars(bool held) const;
  // Missed rockets count for nothing here.
  void ShowMisses() const override {}
};

}  // namespace vandrel
