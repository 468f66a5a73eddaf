/*
 * Wakes, boards, leaves and steps an aeroplane. Waking ends by leaving it, so it starts out
 * switched off and is parked a moment later; boarding cancels that parking, wakes the parts and
 * enters the state in StatusInit. From then on each step goes to the flight or the surface code by
 * Status, and only while this is the player's aircraft and has not crashed.
 */
#include "vehicles/aircraft/aircraft_physics.h"

#include "core/utils.h"
#include "player/control_manager.h"
#include "vehicles/aircraft/anti_roll_bar.h"
#include "vehicles/aircraft/engine.h"
#include "vehicles/effects/water_splash.h"
#include "vehicles/ombre.h"

namespace vandrel {

void AircraftPhysics::OnWake() {
  myAntiRoll = Owner().Need<AntiRollBar>();
  MyEngine = Owner().Need<Engine>();
  thisRigidbody = Owner().Need<RigidBody>();
  // The body takes its centre of mass in its own space, so the marker's world position is
  // converted first.
  thisRigidbody->SetCenterOfMass(Owner().PointToLocal(COM->Position()));
  myAudioGrounding->Volume = 1;

  // As a sibling of the aeroplane, not a child, the trail object can stay behind on landing. It
  // starts at the pose of TrailerEffect.
  TrailerAutonome->SetParent(Owner().Parent());
  TrailerAutonome->SetPose(TrailerEffect->WorldPose());

  const auto wheels = Owner().GetAllBelow<WheelCollider>();
  AllWheel.assign(wheels.begin(), wheels.end());
  currentGroundWait = GROUND_WAIT_TAKEOFF;
  currentFlyWait = FLY_WAIT_CRASH;
  ShowFastProp(false);
  SetMaxSpeedInit();
  if (FixHorizontalAngle) mainTransformYrot = MainModel->LocalEuler().y;
  if (hasWaterLanding) SetHasWaterLanding();
  WatterSplash->SetActive(false);
  // This comes last because leaving goes through StopAll, which needs the engine and the sounds to
  // be ready. The engine has woken by then, thanks to its earlier order.
  InputChangeControl(false);
}

void AircraftPhysics::OnStart() {
  if (!IsDriven()) StopAll();  // it may have been boarded in the frame that made it
}

void AircraftPhysics::OnStep() {
  if (IsCrashed || !Config::MyControl || Config::MyControl->MyAircraft != this) return;
  Status == StatusEnum::Fly ? StepFlight() : StepSurface();
}

bool AircraftPhysics::GetEngineOn() const { return MyEngine->EngineOn; }

void AircraftPhysics::SetMaxSpeed(float speed) {
  THRUST_MAXSPEED_REALMAX = THRUST_MAXSPEED_CURRENT = speed;
  GROUND_TAKEOFF_SPEED = GROUND_TAKEOFF_RATIOSPEED * speed;
  GROUND_LAND_SPEEDFWD_BEFORECRASH = GROUND_LAND_RATIOSPEEDFWD_BEFORECRASH * speed;
  GROUND_LAND_SPEEDDOWN_BEFORECRASH = GROUND_LAND_RATIOSPEEDDOWN_BEFORECRASH * speed;
  GROUND_SPEED_BEFORECRASH = GROUND_RATIOSPEED_BEFORECRASH * speed;
  GROUND_THRUST_FORCE = speed / 3;
  DELTASPEED_ASCENSION = SPEEDPOURCENT_ASCENSION * speed;
  THRUST_FORCE = 2 * speed;
}

void AircraftPhysics::MeasureSpeed() {
  Speed = Length(thisRigidbody->Velocity());
  Speed01 = InverseLerp(0, THRUST_MAXSPEED_REALMAX, Speed);
}

void AircraftPhysics::FollowThrottle(float target) {
  currentThrustCmd =
      Utils::LerpFollowMaxStepFastSign(currentThrustCmd, target, 3 * Time::kStep, THRUST_GOAL_ACC);
}

void AircraftPhysics::InputChangeControl(bool isActive) {
  if (!isActive) {
    TellSpawnItWasLeft();
    StopAll();
    // After a jump the body is neither frozen nor due to be parked, so it keeps moving without its
    // pilot.
    if (IsJumpingOut) return;
    ActiveGetInCarCollider(true);
    // Parking disables the engine too, so the delay leaves its sound and smoke some frames to wind
    // down. The body itself is frozen at once.
    Invoke(&AircraftPhysics::DisableAllDelayed, 1.5f);
    thisRigidbody->SetKinematic(true);
    return;
  }

  // A parking still pending from the last exit would otherwise switch the aeroplane off under its
  // new pilot.
  CancelInvokes();
  SetParked(false);
  ActiveGetInCarCollider(false);
  DetachFromSpawn();
  if (StatusInit == StatusEnum::Fly) {
    MyEngine->SetEngine(true, true);
    // Both are set, so the throttle command has no gap to close and the flight starts at full
    // power.
    Thrust = currentThrustCmd = 1;
    SwitchFly();
  } else {
    StatusInit == StatusEnum::Ground ? SwitchGround(true) : SwitchWater();
    MyEngine->SetEngine(InitEngineOn, true);
  }
  ShowStartHint(*Config::MyControl->TutoStart, "tutostart");
}

void AircraftPhysics::SetParked(bool parked) {
  SetEnabled(!parked);
  myAntiRoll->SetEnabled(!parked);
  MyEngine->SetEnabled(!parked);
  Owner().Need<Ombre>().SetEnabled(!parked);
  thisRigidbody->SetKinematic(parked);
}

void AircraftPhysics::DisableAllDelayed() {
  SetParked(true);
  RestoreWater();
}

void AircraftPhysics::StopAll() {
  bTrailerAile = false;
  Breaks = false;
  AutoHandBrake = true;
  TrailerAutonome->SetActive(false);
  // AudioLoopProp is not in this list because the engine fades it out with its spool.
  for (const Ref<AudioSource>& sound : {myAudioWind, AudioStartProp, myAudioGear, myAudioBrake,
                                        myAudioGrounding, myAudioWheel, myAudioWater}) {
    sound->Pause();
  }
  SetSpray(false);
  MyEngine->SetEngine(false, false);
}

}  // namespace vandrel
