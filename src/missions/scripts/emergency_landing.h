#pragma once

#include "missions/scripts/aeroplane_emergency.h"

namespace vandrel {

/// A passenger flight whose landing gear falls off on the way, so that it must come down on water.
class EmergencyLanding : public AeroplaneEmergency {
 public:
  std::string msgGoal =
      "All the passengers are on-board, you can go to <color=lime>Port City</color>.";
  std::string msgGoodFlight = "Have a good flight !";
  std::string msgWarning =
      "<color=red>Warning...</color> There is a problem with the <color=orange>landing "
      "gear</color>";
  std::string msgWarning2 = "You have to land on the <color=orange>WATER</color>";
  std::string msgOK = "<color=lime>Great</color>, your passangers are <color=lime>alive</color> !";
  std::string msgBrake = "Use <color=orange>brake button</color> to Stop.";

 private:
  static constexpr float kSecondsToFailure = 19;

  float FailureDelay() const override { return kSecondsToFailure; }
  void Fail() override;
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  Routine DetachGear();
};

}  // namespace vandrel
