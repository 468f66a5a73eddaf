#pragma once

#include <string>

#include "missions/mission_script.h"

namespace vandrel {

/// The first outing in a boat: a short race through rings on the water. The clock starts at the
/// first ring.
class TutorialBoat : public MissionScript {
 public:
  TutorialBoat();

  bool isStarted = false;  ///< the first ring is passed, and the clock runs
  float TimeLeft = 30;     ///< seconds

  std::string msg1 = "It is time to <color=lime>race</color> !";
  std::string msg2 = "Finish the course before the <color=orange>time is out</color>.";
  std::string msg3 = "Ready ? <color=lime>GO !</color>";
  std::string msgOK = "<color=lime>Great</color>, your time is very good !";

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void OnRingPassed() override { isStarted = true; }
  void OnLastRing() override;
  void ShowTime() const;
};

}  // namespace vandrel
