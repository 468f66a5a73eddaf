#pragma once

#include <vector>

#include "missions/scripts/aeroplane_mission.h"

namespace vandrel {

class BucketAircraft;
class CanadairFireGroup;

/// A water bomber: scoop water from a lake, put a forest fire out with it, and land on water.
class CanadairAircraft : public AeroplaneMission {
 public:
  float CurrentSpeed = 0;  ///< m/s, the cap applied now
  float GoalSpeed = 0;     ///< m/s
  float ExtinguishPercent = 0;
  int Step = 0;                 ///< no rule reads it
  float TimeToExtinguish = 10;  ///< seconds of water inside the fire zone that put it all out
  Ref<Object> DestinationPos1, DestinationPos2;  ///< the fire, and where to land
  Ref<BucketAircraft> myBucket;
  Ref<Object> AllFireContainer;
  std::vector<Ref<CanadairFireGroup>> AllFire;

  void EventSlowIn(float SlowSpeed) { GoalSpeed = SlowSpeed; }
  void EventSlowOut();
  /// Each frame in which the tank drops water inside the fire zone.
  void ExtinguishingFire();

  void OnDisable() override;

 private:
  void StartMission() override;
  Routine MessageInstruction() override;
  void ApplyRules() override;
  void Ease() override;
  void ShowStars() override;
  void OnActionBT(bool on);

  Ref<AircraftPhysics> hooked_;
};

}  // namespace vandrel
