#pragma once

#include "missions/actors/check_point.h"

namespace vandrel {

class Animator;

/// Walks its object along a path, with no physics.
class ManBrain : public Component {
 public:
  float MAXSPEED = 1.5f;  ///< m/s
  float MAXTURN = 150;    ///< degrees a second
  Ref<Animator> myAnim;   ///< on the model, with the states "Walk" and "Idle"

  Ref<CheckPoint> CurrentGoal;

  /// `hideAtDest` is for walking into an aircraft.
  void SetGoalAndGo(const CheckPoint& startGoal, bool hideAtDest);
  void SetStop();
  void ShowCharacter(bool yes);

  void OnFrame() override;

 private:
  bool HideAtDestination = false;
  float speedForward01 = 0, speedTurn01 = 0;
};

}  // namespace vandrel
