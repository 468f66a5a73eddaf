/*
 * Flies the helicopter by adding forces, step by step. FollowControls turns the raw controls into
 * slower ones with inertia, and MeasureSpeeds splits the velocity along the body's axes;
 * StepFlight relies on both being up to date. Its parts push only while their own speed limit is
 * not reached, so they limit thrust and not the velocity itself. Yaw is left to torque, while
 * pitch and roll are written straight into the pose.
 */
#include "core/cos_sin_fast.h"
#include "player/input/control_settings.h"
#include "vehicles/helicopter/helicopter_physics.h"

namespace vandrel {
namespace {

constexpr float kDt = Time::kStep;

/// Builds up towards the control's side until it is as large, and otherwise dies away to 0.
float Followed(float inertia, float control, float rise, float decay) {
  // From 0.8 with the control at -0.5, the value first dies away to below 0.5 and only then builds
  // up on the other side. Under a steady control it hovers about the control's size.
  if (std::abs(inertia) >= std::abs(control)) return MoveTowards(inertia, 0, decay * kDt);
  return Clamp(inertia + control * rise * kDt, -1, 1);
}

}  // namespace

void HelicopterPhysics::FollowControls() {
  if (forceAltitude > 0.15f) {
    // Comes before the next test, so that an idling helicopter can leave the ground in the same
    // step.
    if (EngineStatus == Engine_IDLEGROUND) EngineStatus = Engine_READY;
    if (EngineStatus == Engine_READY) statusGround(false);
  }
  if (!IsOnGround && (std::abs(SpeedAltitude) > 4 || forceAltitude != 0)) {
    // With the collective released and the vertical speed down to 4 m/s or less, the goal stays
    // put, and Lift has a height to hold.
    goalHeight = Owner().Position().y + hAltitude;
  }

  // On the ground both level motions are fed 0 and die away; the collective is not, since it has
  // to lift off.
  const float airborne = IsOnGround ? 0 : 1;
  hMove = Followed(hMove, airborne * forceForward, FORWARD_INERTIE_ACC, FORWARD_INERTIE_ATT);
  hStrafe = Followed(hStrafe, airborne * forceStrafe, STRAFE_INERTIE_ACC, STRAFE_INERTIE_ATT);
  // Working against the present climb or descent takes hold twice as fast.
  const float reversal = Sign(hAltitude) == Sign(forceAltitude) ? 1 : 2;
  hAltitude =
      Followed(hAltitude, forceAltitude, reversal * ALTITUDE_INERTIE_ACC, ALTITUDE_INERTIE_ATT);
}

void HelicopterPhysics::MeasureSpeeds() {
  const Vec3 velocity = thisRigidbody->Velocity();
  SpeedAltitude = velocity.y;
  SpeedForward = Dot(velocity, Owner().Forward());
  SpeedStrafe = Dot(velocity, Owner().Right());
  // The factor brings it to 1 a little early: with a top speed of 55 m/s, at 50.
  SpeedForward01 = InverseLerp(0, FORWARD_MAXSPEED_CURRENT, 1.1f * std::abs(SpeedForward));
  SpeedTurn = thisRigidbody->AngularVelocity().y;
}

void HelicopterPhysics::StepFlight() {
  OfferJumpOut();
  if (GetEngineOn()) Lift();
  // Waits until the rotors have wound down completely.
  if (EngineStatus == Engine_OFF) FallFaster(ForceMaxFreefall, Time::kStep);
  Yaw();
  Travel();
  Strafe();
  Tilt();
  Speed = Length(thisRigidbody->Velocity());
  Speed01 = InverseLerp(0, FORWARD_MAXSPEED_CURRENT, Speed);
  // Runs after Tilt, so its sway enters the pose in the next step.
  if (Speed < CRASH_MAXSPEED) Bob();
}

void HelicopterPhysics::Lift() {
  float lift = SpeedEngine + ALTITUDE_ACC * hAltitude + Sign(hAltitude) * 13 * SpeedForward01;
  // Lift fades over the last 1 m/s: with a limit of 12 it is halved at 11.5 and gone at 12, which
  // leaves the rest to gravity.
  lift *= Clamp01(ALTITUDE_MAXSPEED - std::abs(SpeedAltitude));
  // Added after the fade so that it always works in full: 2 m below the goal gives 6 m/s² more.
  if (forceForward != 0 || forceRight != 0) lift += 3 * (goalHeight - Owner().Position().y);
  thisRigidbody->AddRelativeForce(kUp * lift, ForceMode::Acceleration);

  if (forceAltitude == 0 && std::abs(SpeedAltitude) > 1) {
    // The share is at most 1, so braking can stop the climb or fall but never reverse it.
    thisRigidbody->AddForce(-kUp * (SpeedAltitude * Clamp01(SimuleDragY * kDt)),
                            ForceMode::VelocityChange);
  }
}

void HelicopterPhysics::Yaw() {
  hTurn = forceRight == 0
              ? Lerp(hTurn, 0, TURN_INERTIE_ATT * kDt)
              : Utils::LerpFollowMaxStepFastSign(hTurn, forceRight, TURN_INERTIE_ACC * kDt,
                                                 0.8f * TURN_INERTIE_ACCMAX);
  // Trails the control by about a second, so that the turning limit does not jump when the stick
  // does.
  curForceForward = Lerp(curForceForward, std::abs(forceForward), kDt);

  const float at_speed =
      Config::MyControlSetting->HELICOPTER_TURNATMAXSPEED.Evaluate(curForceForward);
  const float rate = std::abs(SpeedTurn);
  // With the control at 0 the limit is 0 as well, so letting go ends the torque at once, though
  // hTurn is still dying away.
  if (rate >= TURN_MAXSPEED * std::abs(forceRight) * at_speed * TurnShare()) return;
  // The torque fades over the last 7% of the range: with a maximum of 1, a rate of 0.965 leaves
  // half. Forward speed weakens it too, but never below 0.35.
  const float share = Clamp01((TURN_MAXSPEED - rate) / (0.07f * TURN_MAXSPEED)) *
                      Clamp(1 - SpeedForward01, 0.35f, 1);
  thisRigidbody->AddRelativeTorque(kUp * (share * hTurn * TURN_ACC * thisRigidbody->Mass()));
}

void HelicopterPhysics::Travel() {
  thisRigidbody->Drag = std::abs(forceForward) < 0.3f ? 1.2f : 2;
  const float build_up =
      160 * Config::MyControlSetting->HELICOPTER_FORWARDSPEED.Evaluate(Clamp01(SpeedForward / 25));
  FORWARD_ACC_CURRENT =
      forceForward > 0.1f
          ? MoveTowards(FORWARD_ACC_CURRENT, FORWARD_ACC * forceForward, build_up * kDt)
          : Lerp(FORWARD_ACC_CURRENT, 0, kDt);

  // A climb costs speed, and a dive gives some.
  const float cap = FORWARD_MAXSPEED_CURRENT - forceAltitude * (forceAltitude > 0 ? 5 : 3);
  // The limit backwards grows with the control: with a maximum of 10, half back stops the push at
  // 5 m/s.
  if (SpeedForward <= -BACKWARD_MAXSPEED * std::abs(forceForward)) return;
  // With a cap of 50, a centred control stops the push at 25 m/s and half forward at 50.
  if (SpeedForward >= std::abs(forceForward + 0.5f) * cap) return;
  const float push = hMove * (forceForward > 0 ? FORWARD_ACC_CURRENT : STRAFE_ACC);
  // Pushes along the level heading, so a lowered nose does not drive it into the ground.
  thisRigidbody->AddForce(Utils::ProjectXZ(Owner().Forward()) * push, ForceMode::Acceleration);
}

void HelicopterPhysics::Strafe() {
  const float push = hStrafe * STRAFE_ACC * Clamp01(STRAFE_MAXSPEED - std::abs(SpeedStrafe));
  thisRigidbody->AddForce(Utils::ProjectXZ(Owner().Right()) * push, ForceMode::Acceleration);
}

void HelicopterPhysics::Tilt() {
  lastTiltTurn = Lerp(lastTiltTurn, forceRight, 10 * kDt);
  const float bank = (TURN_TILT_ACC * lastTiltTurn + STRAFE_TILT_ACC * hStrafe) * TurnShare();
  // Turning and strafing to the same side lean it no further than a full turn may: 20 and 15 with
  // a TURN_TILT_ACC of 20 stay at 20.
  hTilt.x =
      Lerp(hTilt.x, Clamp(bank, -TURN_TILT_ACC, TURN_TILT_ACC), 1.2f * TURN_TILT_ACCSPEED * kDt);
  hTilt.y = Lerp(hTilt.y, hMove * FORWARD_TILT_ACC, TURN_TILT_ACCSPEED * kDt);
  // Pitch and roll are overwritten each step, and only the yaw is taken from the body as physics
  // left it.
  Owner().SetLocalEuler({hTilt.y + addTurbY, Owner().LocalEuler().y, addTurbX - hTilt.x});
}

void HelicopterPhysics::Bob() {
  // The three rates differ, so that their sums do not soon repeat; sharing the slow one keeps
  // heave and sway related.
  const float slow = CosSinFast::Advance(countTurb.x, 1.6f * kDt);
  const float middling = CosSinFast::Advance(countTurb.y, 2.7f * kDt);
  const float quick = CosSinFast::Advance(countTurb.z, 3.1f * kDt);
  thisRigidbody->AddForce(kUp * ((slow + quick) * forceUp_turbulance), ForceMode::Acceleration);
  addTurbX = (slow + middling) * forceTurn_turbulance;
  addTurbY = (slow + quick) * forceTurn_turbulance;
}

}  // namespace vandrel
