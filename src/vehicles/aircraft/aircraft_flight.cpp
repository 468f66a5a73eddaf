/*
 * Flies the aircraft by the physics step: thrust and its speed limit, lift and stall, steering,
 * then the test for a touchdown. StepFlight pushes and measures first, because the curves for
 * control and stall are read at the resulting speed. MeasureClimb comes after the steering and
 * leaves COEF_ASCENSION for the speed limit of the next step. SwitchFly sets the flying state up,
 * and JumpOut raises the flag that makes OnFrame glide the empty aircraft.
 */
#include "core/utils.h"
#include "player/boarding/interactive_object.h"
#include "player/control_manager.h"
#include "ui/manage_dialog.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/cockpit/tool_radio.h"
#include "vehicles/turbulence.h"

namespace vandrel {
namespace {

constexpr Vec3 gravityDown{0, -5, 0};  // the unit of the stick's and the stall's pushes

/// One step from an angle towards its goal. Levelling out is held to half the rate.
float Follow(float angle, float goal, float inverse_speed, float most) {
  const float limit = std::abs(goal) < 0.01f ? most / 2 : most;
  return angle + Clamp(Utils::DividedFollowAngleStep(angle, goal, inverse_speed), -limit, limit);
}

/// The turn that a bank gives: strongest at 40 degrees, and eased while the stick rolls on.
float BankTurn(float bank, float roll_stick) {
  const float side = Sign(bank);
  const float stick = std::min(std::abs(roll_stick), 1.0f);
  const bool centred = Approximately(roll_stick, 0);
  if (std::abs(bank) < 90) {
    // A bank to the right is negative here, hence the minus that turns the nose right. The factor
    // is 0.3 with the stick centred, 0.7 at half stick and 0.3 at full.
    return -side * Utils::AngleTarget01(bank, 40 * side, 40) *
           (centred ? 0.3f : Clamp01(1.1f - 0.8f * stick));
  }
  // Upside down, the bank is measured from the inverted position: 140 becomes 40, where the turn
  // is strongest, and -140 becomes 320, the same angle as -40.
  return side * Utils::AngleTarget01(180 - bank, 40 * side, 40) *
         (centred ? 0.25f : 0.65f - 0.4f * stick);
}

}  // namespace

void AircraftPhysics::SwitchFly() {
  Config::MyManageDialog->GetInOutCarUI(InteractCarStatus::None);
  myAudioWind->Play();
  Status = StatusEnum::Fly;
  // Keeps CheckLanding from judging the wheel while the aircraft is only just off the ground.
  currentFlyWait = FLY_WAIT_CRASH;
  thisRigidbody->Drag = AIR_DRAG;
  bTrailerAile = true;
  // Placed before it is switched on, so that it does not appear where the last flight left it.
  TrailerAutonome->SetPose(TrailerEffect->WorldPose());
  TrailerAutonome->SetActive(true);
  for (const Ref<AudioSource>& sound : {myAudioWheel, myAudioWater}) {
    if (sound->IsPlaying()) Start(Utils::AudioFadeOut(sound, 0.5f));
  }
  SetSpray(false);
  Owner().Need<Turbulence>().SetEnabled(true);
  Config::MyControl->myRadio->ResetIsAsked(false, true);
}

void AircraftPhysics::StepFlight() {
  PushThroughAir();

  // Pitch keeps its sign, so pushing the nose down raises the wind and pulling up does not, while
  // a roll to either side does.
  const float effort = std::max(Pitch, std::abs(Roll));
  myAudioWind->Volume = 0.5f + 0.5f * effort;
  myAudioWind->Pitch = 1 + 0.4f * effort;

  const float authority = ALLCONTROL_SPEED_CURVE.Evaluate(Speed01);
  const float stall = THRUST_DECROCHE_CURVE.Evaluate(Speed01);
  // Applied as an acceleration, so the aircraft's mass makes no difference. The stall adds a
  // downward pull of 5 * stall * TRHUST_FORCE_DECROCHE.
  thisRigidbody->AddForce(kUp * Physics::kGravity + gravityDown * stall * TRHUST_FORCE_DECROCHE,
                          ForceMode::Acceleration);
  EasyPitch ? SteerByAttitude(authority, stall) : SteerByRate(authority, stall);
  MeasureClimb(EasyPitch ? PITCH_EZ_MAX : 80);
  CheckLanding();
}

// The thrust is always full, and the throttle sets the speed at which it is cut off.
void AircraftPhysics::PushThroughAir() {
  // There is no reverse in the air, so a negative Thrust counts as none.
  if (DisableThrust || !GetEngineOn() || Thrust < 0) Thrust = 0;
  FollowThrottle(Thrust);
  currentThrustCmd = Clamp01(currentThrustCmd);

  // COEF_ASCENSION is negative in a climb and positive in a dive. With a top speed of 100, half
  // throttle, a DELTASPEED_ASCENSION of 20 and a coefficient of -0.5, the limit is -10 + 50 = 40.
  // The second term is the floor, so a closed throttle still leaves some airspeed.
  THRUST_MAXSPEED_CURRENT =
      std::max(DELTASPEED_ASCENSION * COEF_ASCENSION + THRUST_MAXSPEED_REALMAX * currentThrustCmd,
               THRUST_MAXSPEED_REALMAX * THRUST_MINAIR_RATIOSPEED);
  MeasureSpeed();
  thisRigidbody->AddRelativeForce(kForward * THRUST_FORCE, ForceMode::Acceleration);
  if (Speed > THRUST_MAXSPEED_CURRENT) {
    thisRigidbody->SetVelocity(ClampLength(thisRigidbody->Velocity(), THRUST_MAXSPEED_CURRENT));
  }
}

void AircraftPhysics::SteerByAttitude(float authority, float stall) {
  thisRigidbody->AddForce(gravityDown * (Pitch * PITCH_EZ_FORCE_SUP * authority * 1.5f),
                          ForceMode::Acceleration);
  // A negative Pitch pulls the nose up. Without the engine the pull is held to 65 percent, which
  // acts on the goal below and not on the force already added.
  if (!GetEngineOn()) Pitch = std::max(Pitch, -0.65f);

  const Vec3 attitude = Owner().Euler();
  const float bank = std::abs(Utils::Angle180(attitude.z));
  // Positive angles point down. The bank term takes up to TURN_DECROCHE off the goal at full bank,
  // and a stall of 0.25 adds 40 degrees of dive.
  const float goalPitch =
      -TURN_DECROCHE * bank / ROLL_EZ_MAX + Pitch * PITCH_EZ_MAX * authority + 160 * stall;
  const float goalRoll = -Roll * ROLL_EZ_MAX * authority;

  thisRigidbody->AddRelativeTorque(kUp * (Roll * TURN_EZ_FORCE), ForceMode::Acceleration);
  // Only pitch and roll are set here. The yaw is written back as it was read, because the torque
  // above does the turning.
  Owner().SetEuler({Follow(attitude.x, goalPitch, PITCH_EZ_SPEED, PITCH_EZ_ATT), attitude.y,
                    Follow(attitude.z, goalRoll, ROLL_EZ_SPEED, ROLL_EZ_ATT)});
}

void AircraftPhysics::SteerByRate(float authority, float stall) {
  // The stick's values are approached in limited steps. Rotate holds both commands equal to the
  // stick on the ground, so the flight begins without a jump.
  currentPitchCmd = Utils::LerpFollowMaxStep(currentPitchCmd, Pitch, 0.05f, PITCH_HD_GOAL_ACC);
  currentRollCmd = Utils::LerpFollowMaxStep(currentRollCmd, Roll, 0.05f, ROLL_HD_GOAL_ACC);

  Object& body = Owner();
  const float bank = Utils::Angle180(body.Euler().z);
  const float side = Sign(bank);
  const bool inverted = std::abs(bank) > 90;

  const bool levels = EasyRoll && Approximately(Roll, 0);
  // Levels to the nearer of the two flat positions: a bank of 80 goes to 0, and one of 100 goes on
  // to 180.
  const float levelling = levels ? Utils::DividedFollowAngleStep(bank, inverted ? 180 : 0, 50) : 0;

  // The nose drops towards the ground whichever way up the aeroplane is.
  const float knife_edge_drop = -0.25f * side * Utils::AngleTarget01(bank, 90 * side, 55);
  const float inverted_drop =
      std::abs(bank) > 150 ? -0.15f * Utils::AngleTarget01(bank, 180 * side, 45) : 0;
  // The sign flips because this pitch is about the body's own right axis, and upside down the same
  // turn would lift the nose.
  const float stall_drop = inverted ? -8 * stall : 8 * stall;

  const float pitch =
      (stall_drop + inverted_drop) * TURN_HD_FORCE_DECROCHE +
      currentPitchCmd * PITCH_HD_SPEED * PITCH_HD_BYSPEED_CURVE.Evaluate(Speed01) * authority;
  const float roll = (levelling - currentRollCmd * ROLL_HD_SPEED) * authority;
  // Factors on the left of the present rotation turn about world-space axes. Right, Forward and Up
  // are the body's directions from before this step, while the bank's turn goes round the world's
  // vertical.
  body.SetRotation(AngleAxis(pitch, body.Right()) * AngleAxis(roll, body.Forward()) *
                   AngleAxis(knife_edge_drop * TURN_HD_FORCE_DECROCHE, body.Up()) *
                   AngleAxis(BankTurn(bank, Roll) * TURN_HD_SPEED, kUp) * body.Rotation());
}

void AircraftPhysics::MeasureClimb(float steepest) {
  const float climb = -Utils::Angle180(Owner().Euler().x);
  // A climb of 40 degrees against a steepest of 80 reads the curve at 0.5, and a dive of 40 reads
  // the same point with the opposite sign.
  const float share = COEF_ASCENSION_CURVE.Evaluate(std::abs(climb / steepest));
  COEF_ASCENSION = climb > 0 ? -share : share;
}

void AircraftPhysics::JumpOut() {
  IsJumpingOut = true;
  // The camera's distance stands for the aeroplane's size.
  const float clearance = 2 + 4 * InverseLerp(11, 34, CAMERA_DistanceDefault);
  BoardingPoint().FinalOutPos->SetPose(
      {Owner().Position() + kUp * clearance, LookRotation(Owner().Forward())});
  thisRigidbody->AddRelativeTorque(Utils::RandomSigns({500, 200, 2000}), ForceMode::Impulse);
  thisRigidbody->AngularDrag = 0.25f;
  // A slower aircraft is still given 50 to glide with.
  JumpOutSpeed = std::max(Speed, 50.0f);
}

// It glides by the frame, not by the physics step.
void AircraftPhysics::GlideEmpty() {
  Coast(Utils::ProjectXZ(Owner().Forward()), 0.15f, Time::Delta());
  FallFaster(25, Time::Delta());
}

}  // namespace vandrel
