/*
 * Runs the aircraft while it rolls or floats, from touchdown to take-off, and works its landing
 * gear. SwitchGround and SwitchWater share SettleOnSurface, which resets the state that flight
 * left behind. StepSurface then pushes, steers and raises the nose on each step until Rotate finds
 * the front wheel clear at speed and calls SwitchFly. The push comes first because it measures the
 * speed that the later parts read, so a hand brake set in one step takes hold in the next.
 */
#include "core/particle_system_extension.h"
#include "core/utils.h"
#include "missions/vandrel.h"
#include "platform/animation.h"
#include "player/control_manager.h"
#include "ui/manage_dialog.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/aircraft/anti_roll_bar.h"
#include "vehicles/cockpit/tool_radio.h"
#include "vehicles/turbulence.h"

namespace vandrel {
namespace {

constexpr float kParkingTorque = 2000;  ///< newton metres on each wheel

}  // namespace

void AircraftPhysics::SwitchGround(bool start) {
  SettleOnSurface(StatusEnum::Ground, GROUND_ANTIBAR, 1.3f, 3);
  takeoffPitch = 0;
  myAudioWater->Pause();
  myAudioWheel->Play();
  // An aircraft that is merely placed on the ground at the start makes no touchdown sound.
  if (!start) myAudioGrounding->Play();
}

void AircraftPhysics::SwitchWater() {
  SettleOnSurface(StatusEnum::Water, 800, 1, 1);
  // SettleOnSurface has just enabled the spray. Its rate and the volume start at 0, and
  // ShowSurfaceSpeed raises them with the speed.
  for (const Ref<ParticleSystem>& spray : WaterRLR) SetEmissionRate(*spray, 0);
  myAudioWater->Volume = 0;
  myAudioWater->Play();
}

void AircraftPhysics::SettleOnSurface(StatusEnum surface, float anti_roll, float forward_grip,
                                      float side_grip) {
  Config::MyManageDialog->GetInOutCarUI(InteractCarStatus::None);
  Status = surface;
  thisRigidbody->Drag = GROUND_DRAG;
  myAntiRoll->AntiRoll = anti_roll;
  // Rotate allows no take-off until this has run down, so a bounce at landing does not count as
  // flying again.
  currentGroundWait = GROUND_WAIT_TAKEOFF;

  FrontWheel->ForwardFriction.Stiffness = forward_grip;
  FrontWheel->SidewaysFriction.Stiffness = side_grip;
  for (const Ref<WheelCollider>& wheel : AllWheel) {
    // Copies the front wheel's whole friction setting, so its other values replace those of each
    // wheel too, not just the stiffness.
    wheel->ForwardFriction = FrontWheel->ForwardFriction;
    wheel->SidewaysFriction = FrontWheel->SidewaysFriction;
  }

  myAudioWind->Pause();
  SetSpray(surface == StatusEnum::Water);
  bTrailerAile = false;
  Pitch = 0;
  Owner().Need<Turbulence>().SetEnabled(false);
  Config::MyControl->myRadio->ResetIsAsked(true, false);
}

void AircraftPhysics::SetHasWaterLanding() {
  hasWaterLanding = true;
  // SetSpray works on this list, so it has no effect on the spray until the list is filled here.
  const auto sprays = WaterEffect->GetAllBelow<ParticleSystem>();
  WaterRLR.assign(sprays.begin(), sprays.end());
  SetSpray(false);
}

void AircraftPhysics::SetSpray(bool on) {
  for (const Ref<ParticleSystem>& spray : WaterRLR) EnableEmission(*spray, on);
}

void AircraftPhysics::StepSurface() {
  PushOnSurface();
  if (Config::PlayerControl == Config::PlayerControlEnum::Airplane) {
    const bool slow = Speed <= 4;
    // The |= only sets the flag: braking at a speed of 4 or less holds the aircraft, and releasing
    // the brake does not let it go here.
    AutoHandBrake |= slow && Breaks;
    Config::MyManageDialog->GetInOutCarUI(slow ? InteractCarStatus::GetOut
                                               : InteractCarStatus::None);
  }
  FrontWheel->SteerAngle = Roll * GROUND_TURN_MAX * GROUND_TURN_CURVE.Evaluate(Speed01);
  ShowSurfaceSpeed();
  // An aircraft held still is neither levelled nor allowed to take off.
  if (!IsHeldStill()) Rotate();
  CheckRollingIntoWater();
}

void AircraftPhysics::PushOnSurface() {
  if (DisableThrust || !GetEngineOn()) Thrust = 0;

  const float drag = AutoHandBrake ? 15 * GROUND_BREAK_DRAG
                     : Breaks      ? GROUND_BREAK_DRAG
                                   : GROUND_DRAG;
  // Each step closes a share kStep of the gap, so a change of drag takes about a second to reach
  // 63 percent and the brakes bite gradually.
  thisRigidbody->Drag = currentDrag = Lerp(currentDrag, drag, Time::kStep);

  // The curve is for forward thrust only. A negative Thrust, for backing up, passes through as it
  // is.
  FollowThrottle(Thrust > 0 ? GROUND_THRUST_CURVE.Evaluate(Thrust) : Thrust);
  MeasureSpeed();
  const Vec3 velocity = thisRigidbody->Velocity();
  const bool reversing = Dot(velocity, Owner().Forward()) < 0;
  const float cap = reversing ? THRUST_MAXSPEED_BACK : THRUST_MAXSPEED_REALMAX;
  // Above the limit the speed is cut and the push is left out for that step.
  if (Speed > cap) {
    thisRigidbody->SetVelocity(ClampLength(velocity, cap));
  } else {
    thisRigidbody->AddRelativeForce(kForward * (currentThrustCmd * GROUND_THRUST_FORCE),
                                    ForceMode::Acceleration);
  }

  for (const Ref<WheelCollider>& wheel : AllWheel) {
    wheel->SetMotorTorque(Thrust);
    wheel->SetBrakeTorque(IsHeldStill() ? kParkingTorque : 0);
  }
}

// Raises the nose while the pilot pulls at take-off speed, and otherwise holds it level.
void AircraftPhysics::Rotate() {
  const float pitch = Owner().Euler().x;
  const bool may_fly = currentGroundWait <= 0 && !DisableFly;
  const bool pulling = may_fly && Speed >= GROUND_TAKEOFF_SPEED && Pitch <= -0.2f;
  // Pulling adds 0.01 a step, so after 50 steps the goal is 5 degrees of nose up and after 100 the
  // full 10. Letting go drops it to 0 at once.
  takeoffPitch = pulling ? Clamp01(takeoffPitch + 0.01f) : 0;
  // Pitch is read from 0 to 360, and DeltaAngle takes the short way: from 355 to a goal of -10 is
  // -5, and a fifth of that turns the nose up by 1 degree. Without a pull or a fresh landing the
  // correction is three times slower.
  const float turn =
      DeltaAngle(pitch, -10 * takeoffPitch) / (pulling || currentGroundWait > 0 ? 5 : 15);

  // No pull is needed here, so an aircraft that leaves the ground at speed over an edge also
  // starts to fly.
  if (may_fly && Speed > GROUND_TAKEOFF_SPEED && !FrontWheel->IsGrounded()) SwitchFly();
  Owner().Rotate({turn, 0, 0});

  if (!EasyPitch) {
    currentPitchCmd = Pitch;
    currentRollCmd = Roll;
  }
}

void AircraftPhysics::GearOnOff(bool status) {
  if (hasWaterLanding) return Config::MyVandrel->audioKO->Play();
  if (!hasAnimGear || status == GearON) return;
  GearON = status;

  // Reversed half-way, the motor has only as far to go as it has come.
  const float left = myAudioGear->Clip.Length() - (myAudioGear->PlayTime() + 0.5f);
  // With a clip of 4 seconds reversed after 1, `left` is 2.5, so the last 1.5 seconds play: the
  // second already moved and half a second more. Near the clip's end `left` is negative, hence
  // ZeroSup.
  const float from = myAudioGear->IsPlaying() ? Utils::ZeroSup(left) : 0;
  myAudioGear->Stop();
  myAudioGear->SetPlayTime(from);
  myAudioGear->Play();

  FrontWheel->SetEnabled(GearON);
  // Putting the gear back down within the 1.5 seconds calls off the crash that raising it on the
  // ground has set.
  if (GearON) CancelInvoke(&AircraftPhysics::CrashGearOffOnGround);
  if (!AnimGear) return;
  // One clip serves both ways, run backwards to raise the gear. It resumes from its present
  // progress, or from its end if it has not been played, so a reversal does not make the gear
  // jump.
  AnimGear->SetFloat("SpeedGear", GearON ? 1 : -1);
  const bool never_moved = AnimGear->State().empty();  // it is built with its gear down
  AnimGear->Play("GearOn", never_moved ? 1 : AnimGear->Progress());
  if (!GearON && Status == StatusEnum::Ground) Invoke(&AircraftPhysics::CrashGearOffOnGround, 1.5f);
}

}  // namespace vandrel
