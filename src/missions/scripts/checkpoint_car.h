#pragma once

#include <string>

#include "missions/mission_script.h"

namespace vandrel {

class Clignote;

/// A course of rings among cones, driven against the clock. A cone touched costs a star.
class CheckpointCar : public MissionScript {
 public:
  bool isConeTouched = false;
  float TimeLeft = 60;          ///< seconds of play
  Ref<Clignote> myHelipadWarn;  ///< at the finish, blinking once the last ring is next

  std::string msgGoal = "A mission is waiting to you at <color=lime>Campaign Town</color>";
  std::string msgGoal2 = "Pass through the <color=orange>Checkpoints</color>.";
  std::string msgOK = "<color=lime>Great</color> !";

  /// Any cone was hit by the car.
  void EventTouchCone();

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void OnRingPassed() override;
  void OnLastRing() override;
  void OnFinished(bool won) override;
  void ShowCone() const;
  void ShowTime() const;
};

}  // namespace vandrel
