/*
 * Turns the game's inputs into settings of the CarController, and handles boarding, parking, speed
 * caps and repair. OnStep stores the velocities that the collision code restores, and starts the
 * failure when the ground under the car is water. OnFrame works only for the player's uncrashed
 * car: it measures speed, eases the restrictor towards goalMaxSpeed and runs the boost gauge.
 * InputChangeControl switches between driven and parked, with parking delayed on the way out.
 */
#include "vehicles/car/car_physics.h"

#include "core/particle_system_extension.h"
#include "core/utils.h"
#include "missions/vandrel.h"
#include "player/control_manager.h"
#include "vehicles/ombre.h"

namespace vandrel {

void CarPhysics::OnWake() {
  if (Object* trail = Owner().FindChild("SpeedTrail")) {
    SpeedTrail = trail->Need<ParticleSystem>();
    EnableEmission(*SpeedTrail, false);
  }
  thisRigidbody = Owner().Need<RigidBody>();
  CarController = Owner().Need<vandrel::CarController>();
  CarController->SetExhaustFlame(false);
  goalMaxSpeed = CarController->maximumBrideSpeedDefaultInit;
  if (SteerModel) rotationSteer = SteerModel->LocalEuler();
  thisFlipHelper = Owner().Need<FlipHelper>();
  // Now rather than at the first start, which comes after boarding and its mission's speed cap.
  SetDefaultMaxspeed();
  InputChangeControl(false);
}

void CarPhysics::OnFrame() {
  if (IsCrashed || Config::MyControl->MyCar != this) return;
  Speed = Dot(thisRigidbody->Velocity(), Owner().Forward());
  // Reversing counts too. It reaches 1 at 30 m/s, which is 108 km/h.
  Speed01 = std::min(std::abs(Speed) / 30, 1.0f);
  // With gravity switched off, a slight pull of 1 m/s² still brings the car down.
  if (!thisRigidbody->UsesGravity()) {
    thisRigidbody->AddForce(-kUp * 1.0f, ForceMode::Acceleration);
  }
  ShowSpeedTrail();
  // Closes half of the gap per second, so a new cap or the boost comes in gradually: in a frame of
  // 0.02 s, a gap of 80 km/h shrinks by 0.8.
  CarController->maximumBrideSpeedCurrent =
      Lerp(CarController->maximumBrideSpeedCurrent, goalMaxSpeed, Clamp01(0.5f * Time::Delta()));
  WaitUntilNextDestruct = std::max(WaitUntilNextDestruct - Time::Delta(), 0.0f);
  if (Config::PlayerControl == Config::PlayerControlEnum::Car) OfferGetOutBySpeed();
  FillNos();
}

void CarPhysics::OnStep() {
  currentVel = thisRigidbody->Velocity();
  currentVelAngle = thisRigidbody->AngularVelocity();
  if (!IsCrashed && GroundType == Config::GroundEnum::Water && GroundHit.Other) {
    FailedWater(*GroundHit.Other);
  }
}

void CarPhysics::InputMotor(float force) {
  CarController->gas = force;
  // A negative force is passed on as gas and also brakes: -0.5 gives a brake of 0.5, while any
  // positive force gives 0.
  CarController->brake = Clamp(-force, 0, 1);
  // Coasting slows the car more than driving does. After a loss the drag is left alone, so that
  // the heavy drag set by FailedWater holds.
  if (Config::Step != StepLost) thisRigidbody->Drag = Approximately(force, 0) ? 0.2f : 0.05f;
}

void CarPhysics::InputSteer(float force) {
  // The controller gets the steering at once; only the wheel model and the driver's hands follow
  // the eased value.
  goalSteer = CarController->steering = Clamp(force, -1, 1);
  currentSteer = Lerp(currentSteer, goalSteer, Clamp01(6 * Time::Delta()));
  if (SteerModel)
    SteerModel->SetLocalEuler({rotationSteer.x, rotationSteer.y, -110 * currentSteer});
}

void CarPhysics::InputBreak(float force) { CarController->handbrake = force; }

void CarPhysics::InputReset() {
  InputMotor(0);
  InputSteer(0.05f * static_cast<float>(Utils::nbRandomSens()));
  InputBreak(1);
}

void CarPhysics::InputStartEngine(bool start) {
  if (start) {
    CarController->StartEngine();
  } else {
    CarController->KillEngine();
  }
}

void CarPhysics::StartAfterLoadingMission() { CarController->StartEngine(); }

void CarPhysics::SetDefaultMaxspeed() {
  maximumBrideSpeed = goalMaxSpeed = CarController->maximumBrideSpeedDefaultInit;
  CarController->boost = 1;
  CarController->topSpeed = 210;
}

void CarPhysics::SetCustomMaxspeed(float maxs) {
  goalMaxSpeed = maximumBrideSpeed = maxs;
  // Raises the controller's own top speed so that it does not hold the car below the cap. Lower
  // caps leave it as it is, and SetDefaultMaxspeed returns it to 210.
  if (maxs > 210) CarController->topSpeed = maxs;
  CarController->boost = 1;
}

void CarPhysics::StopAll() {
  InputReset();
  CarController->KillEngine();
  DontAllege = false;
}

void CarPhysics::InputChangeControl(bool isActive) {
  if (!isActive) {
    TellSpawnItWasLeft();
    StopAll();
    // A crashed car cannot be boarded again.
    ActiveGetInCarCollider(!IsCrashed);
    // The car keeps its physics for 1.5 seconds, so that it rolls to a stop under the handbrake
    // before it is frozen.
    return Invoke(&CarPhysics::DisableAllDelayed, 1.5f);
  }

  // Cancels the delayed parking: without this, a driver who got back in within 1.5 seconds would
  // have the car frozen under him.
  CancelInvokes();
  InputBreak(0);
  ActiveGetInCarCollider(false);
  SetParked(false);
  Nos = 1;
  ShowNos();
  if (!Config::MyVandrel->isChooseMission) CarController->StartEngine();
  DetachFromSpawn();
}

void CarPhysics::DisableAllDelayed() { SetParked(true); }

void CarPhysics::SetParked(bool parked) {
  SetEnabled(!parked);
  thisFlipHelper->SetEnabled(!parked);
  CarController->SetEnabled(!parked);
  thisRigidbody->SetKinematic(parked);
  Owner().Need<Ombre>().SetEnabled(!parked);
}

void CarPhysics::NewCarDamage() { GetCarDamageFunc.Raise(); }

// The door counts as gone if its holder is missing or has no child left, since Detach moves a
// panel out of its parent.
bool CarPhysics::isDoorLeftDestroyed() const { return !DoorLeft || DoorLeft->Children().empty(); }

void CarPhysics::ResetAndRepare() {
  for (const auto* side : {&destructRight, &destructLeft}) {
    for (const Ref<DestructableCarPart>& part : *side) part->Repare();
  }
  CarController->KillEngine();
  ResetPhysics();
}

// Undoes the drag that FailedWater sets; 0.05 is also what InputMotor uses under power.
void CarPhysics::ResetPhysics() {
  thisRigidbody->Drag = 0.05f;
  thisRigidbody->AngularDrag = 0.5f;
  thisRigidbody->SetUseGravity(true);
  nbPlatformCol = 0;
  isMovingPlatform = false;
}

}  // namespace vandrel
