#pragma once

#include "missions/scripts/aeroplane_emergency.h"

namespace vandrel {

/// A passenger flight whose engines die on the way, so that it must glide down to an emergency
/// runway, or anywhere on land in the free variant, and stop there.
class EmergencyEngine : public AeroplaneEmergency {
 public:
  bool LandSpecificRunway = true;  ///< it must stop in the end zone; otherwise anywhere on land
  float TimeleftFailure = 16;      ///< seconds from the first take-off to the failure

  std::string msgGoal =
      "All the passengers are on-board, you can go to <color=lime>Big City</color>.";
  std::string msgGoodFlight = "Have a good flight !";
  std::string msgWarning =
      "<color=red>Warning...</color> There is a problem with the <color=orange>engines</color>";
  std::string msgWarning1 = "Try to <color=orange>turn on</color> the engines...";
  std::string msgWarning2 =
      "It doesn't work. Land on the emergency <color=orange>Runway : 14L</color>";
  std::string msgOK = "<color=lime>Great</color>, your passangers are <color=lime>alive</color> !";
  std::string msgBrake = "Use <color=orange>brake button</color> to Stop.";

 private:
  float FailureDelay() const override { return TimeleftFailure; }
  void Fail() override;
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  /// With the win shown, the engine may start again.
  void RepairEngine();
};

}  // namespace vandrel
