/*
 * Drives a car by writing the inputs of the CarController on the same object, which that
 * controller turns into forces. Each step first moves on from a passed waypoint, counting laps,
 * then steers for the current one and picks a speed from the turn to come and the heading error.
 */
#include <cmath>

#include "platform/car_controller.h"

namespace vandrel {
namespace {

Vec2 Flat(Vec3 v) { return {v.x, v.z}; }

}  // namespace

void WaypointDriver::OnWake() { car_ = Owner().Get<CarController>(); }

bool WaypointDriver::HasPassed(const Object& waypoint) const {
  const Vec2 ahead = Flat(waypoint.Forward());
  const Vec2 offset = Flat(Owner().Position() - waypoint.Position());
  // Standing on the waypoint, or a forward axis that points straight up or down, leaves no side to
  // test and counts as passed.
  return Length(ahead) * Length(offset) < 1e-15f || Dot(ahead, offset) >= 0;
}

void WaypointDriver::OnStep() {
  if (IsFinished || Waypoints.empty() || !car_->DriveEnabled) return;
  if (HasPassed(*Waypoints[CurrentWaypoint])) {
    if (++CurrentWaypoint == static_cast<int>(Waypoints.size())) {
      CurrentWaypoint = 0;
      if (++Lap >= LapsTotal) return Finish();
    }
  }

  const Object& target = *Waypoints[CurrentWaypoint];
  const Object& after = *Waypoints[(CurrentWaypoint + 1) % Waypoints.size()];
  const Vec3 aim = target.Position() + target.Forward() * LookAhead;
  const Vec3 local = Owner().DirectionToLocal(aim - Owner().Position());
  const float off_course = Degrees(std::atan2(local.x, local.z));
  // Full lock from 25 degrees off course; 10 degrees to the right gives 0.4.
  car_->steering = Clamp(off_course / 25, -1, 1);

  const Vec2 leg = Flat(after.Position() - target.Position());
  const float turn =
      Length(leg) > 1e-3f
          ? std::abs(DeltaAngle(Heading(Owner().Forward()), Degrees(std::atan2(leg.x, leg.y))))
          : 0;
  const float near = Distance(Owner().Position(), target.Position());
  // Within 50 metres a turn of 45 degrees gives 82.5 km/h with the default speeds.
  float wanted = near < 50 ? Lerp(CruiseSpeed, CornerSpeed, turn / 90) : CruiseSpeed;
  wanted = std::min(wanted, Lerp(CruiseSpeed, 20, std::abs(off_course) / 60));

  const float kmh = car_->SpeedKmh();
  car_->gas = kmh < wanted ? 1 : 0;
  // Between the wanted speed and 10 km/h above it the car coasts, so gas and brake do not
  // alternate.
  car_->brake = kmh > wanted + 10 ? 1 : 0;
  car_->handbrake = 0;
}

void WaypointDriver::Finish() {
  IsFinished = true;
  car_->gas = 0;
  car_->brake = 1;
  car_->handbrake = 1;
  car_->DriveEnabled = false;
}

}  // namespace vandrel
