#include "playtest/helicopter_stick.h"

#include "player/control_manager.h"
#include "player/input/control_settings.h"
#include "playtest/gamepad.h"
#include "playtest/runner.h"
#include "playtest/seen_motion.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {
namespace {

SeenTurning seen_heading;
SeenMotion seen_motion;

/// How far the helicopter has followed one of its controls, which nothing shows. The pilot reckons
/// it from what its own hands did and from how fast helicopters follow them.
class Reckoning {
 public:
  /// Brought up to now, with `control` held since the last time.
  float Follow(float control, float rise, float decay, bool faster_back = false) {
    constexpr double kLongest = 10;  // seconds: enough for any control to have been followed
    const double now = Time::Now();
    if (now < since_) inertia_ = 0;
    since_ = Clamp(since_, now - kLongest, now);
    for (; since_ + Time::kStep <= now; since_ += Time::kStep) {
      const float reversal = faster_back && Sign(inertia_) != Sign(control) ? 2 : 1;
      inertia_ = std::abs(inertia_) >= std::abs(control)
                     ? MoveTowards(inertia_, 0, decay * Time::kStep)
                     : Clamp(inertia_ + control * reversal * rise * Time::kStep, -1, 1);
    }
    return inertia_;
  }

 private:
  float inertia_ = 0;
  double since_ = 0;
};

Reckoning reckoned_slide, reckoned_lift;

const ControlSettings& Curves() { return *Config::MyControlSetting; }

/// The control that brings its inertia to `wanted`. Inertia builds up at a rate that goes with the
/// control, so a small one is led; and it dies away fastest with the control let go.
float Leading(float inertia, float wanted) {
  if (inertia * wanted < 0) return 0;
  const float lack = std::abs(wanted) - std::abs(inertia);
  return Sign(wanted) * Clamp01(std::abs(wanted) + 4 * std::max(lack, 0.0f));
}

/// The forward stick that gives a push of that many m/s², its nose-down tilt included.
float StickFor(const HelicopterPhysics& heli, float push) {
  const float tilt = Physics::kGravity * Radians(heli.FORWARD_TILT_ACC);
  if (push < 0) return std::max(push / (heli.STRAFE_ACC + tilt), -1.0f);
  // Up to a tenth of the stick only tilts it.
  return push < 0.2f ? push / tilt : Clamp(std::sqrt(push / heli.FORWARD_ACC), 0.11f, 1);
}

}  // namespace

const HelicopterPhysics& FlownHelicopter() {
  const Ref<HelicopterPhysics>& heli = Config::MyControl->MyHeli;
  if (!heli || !heli->IsDriven()) throw CaseFailure("the player is not in a helicopter");
  return *heli;
}

Vec3 HelicopterMotion() {
  const HelicopterPhysics& heli = FlownHelicopter();
  const Vec3 velocity = heli.thisRigidbody->Velocity();
  // With a gamepad, the climb as the helicopter measured it.
  return Motion(seen_motion, heli.Owner().Position(), {velocity.x, heli.SpeedAltitude, velocity.z});
}

void HoldNose(float heading) {
  const HelicopterPhysics& heli = FlownHelicopter();
  const float nose = heli.Owner().Euler().y;
  const float off = DeltaAngle(nose, heading) - 0.3f * seen_heading.Look(nose);
  const float stick = std::abs(off) < 0.3f ? 0 : 2.2f * Radians(off) / heli.TURN_MAXSPEED;
  Deflect(PadAxis::LeftX, Unshaped(Curves().HELICOPTER_TURN, Clamp(stick, -1, 1)));
}

void HoldGroundSpeed(Vec3 velocity) {
  const HelicopterPhysics& heli = FlownHelicopter();
  const Quat unturn = AngleAxis(-heli.Owner().Euler().y, kUp);
  const Vec3 wanted = unturn * velocity;
  const Vec3 lack = wanted - unturn * HelicopterMotion();

  // The drag steps up from three tenths of the stick.
  float stick = StickFor(heli, 1.2f * wanted.z + 1.5f * lack.z);
  if (stick > 0.3f && lack.z > -2) stick = StickFor(heli, 2 * wanted.z + 1.5f * lack.z);
  Deflect(PadAxis::LeftY, Unshaped(Curves().HELICOPTER_FORWARD, stick));

  const float slide = Clamp((1.2f * wanted.x + 1.5f * lack.x) / heli.STRAFE_ACC, -1, 1);
  const float slid =
      heli.IsOnGround ? 0 : Shaped(Curves().HELICOPTER_STRAFE, HandsOn(PadAxis::RightX));
  const float inertia =
      reckoned_slide.Follow(slid, heli.STRAFE_INERTIE_ACC, heli.STRAFE_INERTIE_ATT);
  Deflect(PadAxis::RightX, Unshaped(Curves().HELICOPTER_STRAFE, Leading(inertia, slide)));
}

void HoldVerticalSpeed(float climb, float most) {
  const HelicopterPhysics& heli = FlownHelicopter();
  const float push = heli.thisRigidbody->Drag * climb + 3 * (climb - HelicopterMotion().y) +
                     Physics::kGravity - heli.SpeedEngine * heli.Owner().Up().y;
  // Speed adds a push of its own on the lever's side, so less than that is had by working it to and
  // fro.
  const float beyond = std::abs(push) - 13 * heli.SpeedForward01;
  const float wanted = Sign(push) * Clamp(beyond / heli.ALTITUDE_ACC, 0.02f, 1);
  const float inertia =
      reckoned_lift.Follow(Shaped(Curves().HELICOPTER_THRUST, HandsOn(PadAxis::RightTrigger)),
                           heli.ALTITUDE_INERTIE_ACC, heli.ALTITUDE_INERTIE_ATT, true);
  const float lever =
      Unshaped(Curves().HELICOPTER_THRUST, std::min(Leading(inertia, wanted), most));
  Deflect(PadAxis::RightTrigger, Clamp01(lever));
  Deflect(PadAxis::LeftTrigger, Clamp01(-lever));
}

void LetGoOfHelicopter() {
  using enum PadAxis;
  for (const PadAxis axis : {LeftX, LeftY, RightX, LeftTrigger, RightTrigger}) Deflect(axis, 0);
}

}  // namespace vandrel
