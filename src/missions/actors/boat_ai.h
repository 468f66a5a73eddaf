#pragma once

#include <vector>

#include "platform/scene.h"

namespace vandrel {

class BoatPhysics;

/// A rival in a boat race: it drives the BoatPhysics on its object round the waypoints for its
/// laps, through the same throttle and rudder that the player's stick writes.
class BoatAI : public Component {
 public:
  bool canControl = false;  ///< while false it holds the throttle and the rudder at rest
  bool isFinnished = false;
  int lap = 0;  ///< completed
  int currentWaypoint = 0;
  float speedForward01 = 0, speedTurn01 = 0;  ///< the last throttle and rudder written

  float DistanceToCheck = 35;    ///< metres on the ground at which a waypoint counts as passed
  float MinSpeedAtTurn1 = 0.5f;  ///< throttle at full rudder
  int TotalLap = 1;

  Ref<Object> waypointsContainer;
  std::vector<Ref<Object>> AllWaypoints;  ///< everything below the container, in order
  Ref<BoatPhysics> carController;
  Vec3 TargetCheckPos{0};

  /// The boat leaves its mooring, its engine running; it is released with canControl.
  void StartMision();

  void OnWake() override;
  void OnFrame() override;

 private:
  void Drive();
  void CanControlDelay() { canControl = false; }
  void SetTargetCheckPos() { TargetCheckPos = AllWaypoints.at(currentWaypoint)->Position(); }
};

}  // namespace vandrel
