/*
 * Drives a rival boat by aiming it each frame at a cached target position. OnFrame steers through
 * Drive, then advances the waypoint, the lap and the target. Since every steering call goes
 * through carController, OnWake has to run first.
 */
#include "missions/actors/boat_ai.h"

#include "core/utils.h"
#include "missions/blocks/race_course.h"
#include "vehicles/boat/boat_physics.h"

namespace vandrel {

void BoatAI::OnWake() {
  isFinnished = false;
  carController = Owner().Need<BoatPhysics>();
  if (waypointsContainer) AllWaypoints = WaypointsUnder(*waypointsContainer);
  if (!AllWaypoints.empty()) SetTargetCheckPos();
}

void BoatAI::StartMision() { carController->StartAIPhysics(); }

void BoatAI::OnFrame() {
  if (!canControl || AllWaypoints.empty()) {
    carController->InputMotor(0);
    carController->steer = 0;
    return;
  }
  Drive();
  if (isFinnished) return;

  const Object& waypoint = *AllWaypoints[currentWaypoint];
  const Vec3 here = Owner().Position();
  if (!HasPassed(waypoint, here) &&
      Length(Utils::V3ToV2(TargetCheckPos - here)) >= DistanceToCheck) {
    return;
  }
  if (++currentWaypoint == static_cast<int>(AllWaypoints.size())) {
    currentWaypoint = 0;
    if (++lap >= TotalLap) {
      isFinnished = true;
      // Until this delayed call clears canControl the boat keeps steering, now at waypoint 0,
      // while isFinnished stops further laps from counting.
      Invoke(&BoatAI::CanControlDelay, 1);
    }
  }
  SetTargetCheckPos();
}

void BoatAI::Drive() {
  const Vec3 way = Utils::ProjectXZ(TargetCheckPos - Owner().Position());
  // Degrees from the bow to the target, right positive.
  const float bearing = DeltaAngle(Owner().Euler().y, Heading(way));
  // A bearing of 17.5 gives rudder 0.5 and, with the default MinSpeedAtTurn1, throttle 0.75; from
  // 35 degrees on it is full rudder and throttle 0.5.
  speedTurn01 = Clamp(bearing / 35, -1, 1);
  speedForward01 = MinSpeedAtTurn1 + (1 - MinSpeedAtTurn1) * Clamp01(1 - std::abs(speedTurn01));
  carController->InputMotor(speedForward01);
  carController->steer = speedTurn01;
}

}  // namespace vandrel
