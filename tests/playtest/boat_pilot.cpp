#include "playtest/boat_pilot.h"

#include "content/island/island.h"
#include "content/vehicles/boats/boat.h"
#include "core/utils.h"
#include "player/control_manager.h"
#include "playtest/gamepad.h"
#include "playtest/runner.h"
#include "playtest/seen_motion.h"
#include "vehicles/boat/boat_physics.h"

namespace vandrel {
namespace {

SeenTurning seen_heading;
SeenMotion seen_motion;

const BoatPhysics& Boat() { return FlownBoat(); }
Vec3 Here() { return Boat().Owner().Position(); }
Vec3 WayTo(Vec3 point) { return Utils::ProjectXZ(point - Here()); }
/// Metres a second that it makes ahead. At the keyboard, the HUD shows how fast, and the view which
/// way.
float Ahead() {
  const Vec3 motion = Motion(seen_motion, Here(), Boat().thisRigidbody->Velocity());
  const float ahead = Boat().Owner().DirectionToLocal(motion).z;
  return PlaysAtKeyboard() ? std::copysign(Boat().Speed, ahead) : ahead;
}

/// Degrees a second that it turns at full rudder under way.
float TurnRate() { return DesignOf(static_cast<Config::BoatEnum>(Boat().Id)).TurnRate; }

/// Generous, for timeouts.
float SecondsTo(Vec3 point, float speed) { return 60 + 3 * Length(WayTo(point)) / speed; }

void Hold(float throttle, float rudder) {
  Deflect(PadAxis::LeftY, Clamp(throttle, -1, 1));
  Deflect(PadAxis::LeftX, Clamp(rudder, -1, 1));
}

}  // namespace

const BoatPhysics& FlownBoat() {
  const Ref<BoatPhysics>& boat = Config::MyControl->MyBoat;
  if (!boat || !boat->IsDriven()) throw CaseFailure("the player is not in a boat");
  return *boat;
}

bool IsOpenWater(Vec3 point) {
  constexpr float kDepth = 3;  // the deepest hull draws 1.1 m
  const Vec2 at{point.x, point.z};
  const float surface = Island().WaterLevel(at);
  return Island().GroundHeight(at) < surface - kDepth && SkylineAt(point) < surface + 0.1f;
}

void BoatPilot::LetGo() { Hold(0, 0); }

void BoatPilot::SteerAt(Vec3 point, float speed) {
  const BoatPhysics& boat = Boat();
  const float off = DeltaAngle(boat.Owner().Euler().y, Heading(WayTo(point)));
  // Backwards, the bow swings the other way.
  const float bearing = speed < 0 ? -off : off;
  const float rate = TurnRate();
  const float turning = seen_heading.Look(boat.Owner().Euler().y);
  const float wanted = Clamp(1.5f * bearing, -rate, rate);
  float rudder = (wanted + 0.6f * (wanted - turning)) / rate;
  // From rest the rudder takes most of the push: go straight until it moves.
  if (boat.Speed < 3 && std::abs(off) < 60) rudder = Clamp(rudder, -0.1f, 0.1f);
  // No faster than lets it turn onto a circle through the point, or it would orbit it.
  const float across = std::sin(Radians(std::min(std::abs(off), 90.0f)));
  const float circle = Length(WayTo(point)) / (2 * std::max(across, 0.01f));
  const float cap =
      std::min(0.98f * boat.currentMaxVelocity, std::max(0.7f * Radians(rate) * circle, 3.0f));
  speed = Clamp(speed, -cap, cap);
  const float throttle = speed / boat.maxVelocity + 0.4f * (speed - Ahead());
  Hold(throttle, rudder);
}

void BoatPilot::SailTo(Vec3 point, float speed, float reach) {
  if (Interrupted()) return;
  Until(
      "sailing", SecondsTo(point, speed), [&] { return Length(WayTo(point)) <= reach; },
      [&] { SteerAt(point, speed); });
}

void BoatPilot::SailRound(const std::vector<Vec3>& points, float speed) {
  for (const Vec3 point : points) SailTo(point, speed, 15);
  SailTo(points.front(), speed, 15);
}

void BoatPilot::StopAt(Vec3 point, float reach) {
  if (Interrupted()) return;
  Until(
      "coming alongside", SecondsTo(point, 3),
      [&] { return Length(WayTo(point)) <= reach && Boat().Speed < 0.4f; },
      [&] {
        const float distance = Length(WayTo(point));
        // It stops from 3 m/s in a few metres by going astern.
        const float speed = std::min(Boat().maxVelocity, 0.35f * Utils::ZeroSup(distance - 1));
        SteerAt(point, distance < reach ? 0 : std::max(speed, 0.6f));
      });
  Stop();
}

void BoatPilot::Stop() {
  if (Interrupted()) return;
  Until(
      "stopping", 30, [] { return Boat().Speed < 0.2f; }, [] { Hold(Clamp(-Ahead(), -1, 1), 0); });
}

}  // namespace vandrel
