/*
 * Turns a wanted heading, climb or lever position into gamepad deflections for the coming frame.
 * HoldTrack and HoldClimb compare the wish with the motion seen so far, divide the correction by
 * what full stick achieves, and pass it to HoldRoll and HoldPitch, which undo the input shaping
 * before they deflect an axis. These are feedback loops, so they need calling again each frame.
 * EasyPitch chooses between two sets of formulas, as the stick acts differently in each.
 */
#include "playtest/aeroplane_stick.h"

#include "content/player/controls/control_keys.h"
#include "core/utils.h"
#include "player/control_manager.h"
#include "player/input/control_settings.h"
#include "player/widgets/throttles.h"
#include "playtest/gamepad.h"
#include "playtest/runner.h"
#include "playtest/seen_motion.h"
#include "vehicles/aircraft/aircraft_physics.h"

namespace vandrel {
namespace {

constexpr float kBestAerobaticBank = 40;  ///< degrees

// Kept between calls, since a rate of turn can only come from comparing one look with an earlier
// one.
SeenTurning seen_heading;
SeenMotion seen_motion;

/// Degrees a second, right positive.
float Turning(const AircraftPhysics& plane) { return seen_heading.Look(plane.Owner().Euler().y); }

void HoldRoll(float deflection) {
  Deflect(PadAxis::LeftX, Unshaped(Config::MyControlSetting->AIRPLANE_ROLL_INPUT, deflection));
}

/// Degrees, positive to the right.
float Bank(const AircraftPhysics& plane) { return -Utils::Angle180(plane.Owner().Euler().z); }

// Straight up gives 90, level 0 and straight down -90.
float Elevation(Vec3 direction) { return 90 - Angle(kUp, direction); }

/// Metres a second. Before it has seen the aeroplane move, it goes by the nose and the speed shown.
Vec3 Track(const AircraftPhysics& plane) {
  const Vec3 seen = Motion(seen_motion, plane.Owner().Position(), plane.thisRigidbody->Velocity());
  return seen == kZero ? plane.Owner().Forward() * plane.Speed : seen;
}

float Authority(const AircraftPhysics& plane) {
  // The floor of 0.1 keeps HoldClimb, which divides by this, from asking for huge deflections when
  // the curve is near zero.
  return std::max(plane.ALLCONTROL_SPEED_CURVE.Evaluate(plane.Speed01), 0.1f);
}

/// Degrees a second.
float FullTurnRate(const AircraftPhysics& plane) {
  // The constant is a turn per physics step, hence the division.
  if (!plane.EasyPitch) return plane.TURN_HD_SPEED / Time::kStep;
  // The spin settles where drag cancels the turning force, at force / drag radians a second. The
  // cosine keeps the part of it that is about the vertical.
  return Degrees(plane.TURN_EZ_FORCE / plane.thisRigidbody->AngularDrag) *
         std::cos(Radians(plane.ROLL_EZ_MAX));
}

}  // namespace

const AircraftPhysics& FlownAeroplane() {
  const Ref<AircraftPhysics>& plane = Config::MyControl->MyAircraft;
  if (!plane || !plane->IsDriven()) throw CaseFailure("the player is not in an aeroplane");
  return *plane;
}

float TurningRadius(const AircraftPhysics& plane) {
  // At 60 m/s and 30 degrees a second this is 60 / 0.524, about 115 m.
  return plane.Speed / Radians(FullTurnRate(plane));
}

float SteepestClimb(const AircraftPhysics& plane) {
  // Without EasyPitch that is 25.5 degrees with the engine on and 13.5 with it off.
  return (plane.GetEngineOn() ? 0.85f : 0.45f) * (plane.EasyPitch ? plane.PITCH_EZ_MAX : 30);
}

void HoldTrack(float heading) {
  const AircraftPhysics& plane = FlownAeroplane();
  // The track trails the nose, so it steers by something between them.
  const float track = LerpAngle(Heading(Track(plane)), plane.Owner().Euler().y, 0.6f);
  const float off = DeltaAngle(track, heading);
  if (plane.EasyPitch) {
    // Subtracting the present turn eases the stick as the heading nears, which limits overshoot.
    // With a full rate of 20, 5 degrees off and no turn yet, it gives 9 / 20 = 0.45.
    return HoldRoll(Clamp((1.8f * off - 0.5f * Turning(plane)) / FullTurnRate(plane), -1, 1));
  }
  const float bank = kBestAerobaticBank * Clamp(0.7f * off / FullTurnRate(plane), -1, 1);
  // Closes the bank error at twice its size per second, as a share of the roll that full stick
  // gives in one step.
  HoldRoll(Clamp(2 * (bank - Bank(plane)) * Time::kStep / plane.ROLL_HD_SPEED, -1, 1));
}

void HoldClimb(float degrees) {
  const AircraftPhysics& plane = FlownAeroplane();
  const float nose = Elevation(plane.Owner().Forward());
  // Aims past the wish by 0.8 of what the path still lacks: asked for 10 degrees while climbing at
  // 5, the nose goes to 14.
  const float wanted_nose = degrees + 0.8f * (degrees - Elevation(Track(plane)));
  const float stall = plane.THRUST_DECROCHE_CURVE.Evaluate(plane.Speed01);
  if (!plane.EasyPitch) {
    const float per_step =
        1.1f * (wanted_nose - nose) * Time::kStep + 8 * stall * plane.TURN_HD_FORCE_DECROCHE;
    return HoldPitch(Clamp(-per_step / (plane.PITCH_HD_SPEED * Authority(plane)), -1, 1));
  }

  // The stick asks for an attitude, on top of those that the bank and a low speed ask for.
  // It turns about its own mast, which at a bank also swings the nose down.
  const float dropping = Turning(plane) * std::tan(Radians(Clamp(Bank(plane), -80, 80)));
  // The bank is held to 80 degrees because the tangent runs off to infinity at 90. With the nose 3
  // degrees low, in a turn of 10 degrees a second at a bank of 30, this is 6 + 5.8 = 11.8.
  const float rising = 2 * (wanted_nose - nose) + dropping;
  const float attitude = nose + rising * plane.PITCH_EZ_SPEED * Time::kStep;
  const float given = plane.TURN_DECROCHE * std::abs(Bank(plane)) / plane.ROLL_EZ_MAX - 160 * stall;
  // Pulling back is negative, so an attitude above the given one yields a negative deflection.
  HoldPitch(Clamp((given - attitude) / (plane.PITCH_EZ_MAX * Authority(plane)), -1, 1));
}

void HoldNoseWheel(float heading) {
  const AircraftPhysics& plane = FlownAeroplane();
  // Full stick at 15 degrees off, less for a turn under way: 6 degrees off while turning at 10 a
  // second gives 4.5 / 15 = 0.3.
  HoldRoll(
      Clamp((DeltaAngle(plane.Owner().Euler().y, heading) - 0.15f * Turning(plane)) / 15, -1, 1));
}

void HoldPitch(float deflection) {
  Deflect(PadAxis::LeftY, Unshaped(Config::MyControlSetting->AIRPLANE_PITCH_INPUT, deflection));
}

void HoldThrottle(float lever) {
  // The push fades within an eighth of the travel: from 0.45 to a wanted 0.5 it is 0.4 on the
  // right trigger and 0 on the left.
  const float push = 8 * (lever - Config::MyControl->ctrlThrottle->positionY);
  Deflect(PadAxis::RightTrigger, Clamp01(push));
  Deflect(PadAxis::LeftTrigger, Clamp01(-push));
}

void HoldBrake(bool on) { Hold(keys::kBrake, on); }

void LetGoOfAeroplane() {
  using enum PadAxis;
  // These are the axes that the functions above deflect, so one newly used there belongs here too.
  for (const PadAxis axis : {LeftX, LeftY, LeftTrigger, RightTrigger}) Deflect(axis, 0);
  HoldBrake(false);
}

}  // namespace vandrel
