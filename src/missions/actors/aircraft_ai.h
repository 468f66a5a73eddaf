#pragma once

#include "missions/actors/check_point.h"
#include "platform/audio.h"

namespace vandrel {

class Animator;

/// Flies its object along a path, with no physics: it banks into turns, gathers speed from a
/// standing start, and slows to a stop at the last node.
class AircraftAI : public Component {
 public:
  float MAXSPEED = 10;  ///< m/s
  float MAXTURN = 50;   ///< degrees a second
  // Shares of the gap closed in a second
  float ACCTURN = 0.5f, ACCROLL = 0.5f, TAKEOFFSPEED = 0.5f, LANDSPEED = 0.5f;
  float LANDDISTANCE = 10;  ///< metres from the last node at which it starts to slow

  Ref<Animator> AnimGear;  ///< optional
  Ref<AudioSource> audioEngine;
  Event<> SetStopFollowEvent;

  Ref<CheckPoint> CurrentGoal;
  bool GearON = true;
  bool isDead = false;  ///< it keeps its attitude and its height, and just coasts

  void SetGoalAndGo(const CheckPoint& startGoal);
  void SetStop();
  void SetMaxSpeed(float ratio) { speed_ratio_ = ratio; }
  void StartMission() { audioEngine->Play(); }
  void GearOnOff(bool down);

  /// m/s
  float Speed() const { return CurrentGoal ? MAXSPEED * speed_ratio_ * speedForward01 : 0; }

  void OnStep() override;

 private:
  /// Returns the distance over the ground that was left.
  float moveGo(Vec3 goal);

  float speed_ratio_ = 1;
  float speedForward01 = 0, speedTurn01 = 0, speedRoll01 = 0;
};

}  // namespace vandrel
