/*
 * Switches a traffic car between its real and far-range modes and passes the AI's orders on to its
 * motion. OnStart hooks the car to its TrafficAI, whose callbacks then bring steering, brake and
 * throttle and tell of changes in range. The orders go straight to the wheels in real mode, while
 * the far-range movement reads the stored steering, braking and top speed in its physics step. A
 * crash overrides both: the car turns real, stays so and brakes.
 */
#include "world/ts_simple_car.h"

#include "core/layers.h"
#include "core/particle_system_extension.h"

namespace vandrel {
namespace {

constexpr float kFastLane = 500;  ///< a lane whose speed limit is above this is a fast one
constexpr float kFastLaneFactor = 1.53f;
constexpr float kMaxSteerAngle = 45;      ///< degrees
constexpr float kTrafficHitShare = 0.4f;  ///< of minSpdForCrash, for a hit by another traffic car

}  // namespace

void TSSimpleCar::OnWake() {
  // With the defaults, 0.1 becomes 5 m/s² and 3 becomes 150 degrees a second. The fields are
  // scaled in place, so a value set after waking must already include the factor.
  accXZ_imposter *= 50;
  turnSpeed_imposter *= 50;
  myTransform = Owner();
  body = Owner().Need<RigidBody>();
  trafficAI = Owner().Need<TrafficAI>();
  trafficNav = Owner().Get<TrafficNavigation>();
  audioSource = Owner().Get<AudioSource>();
}

void TSSimpleCar::OnStart() {
  trafficAI->DrivingUpdates.emplace_back(
      [this](float steer, float brake, float throttle, bool upside_down) {
        OnAIUpdate(steer, brake, throttle, upside_down);
      });
  trafficAI->SpeedQueries.emplace_back([this](float& speed) { UpdateCarSpeed(speed); });
  trafficAI->CloserRangeCallback = [this] { OnCloserRange(); };
  trafficAI->FarRangeCallback = [this] { OnFarRange(); };
}

void TSSimpleCar::OnEnable() {
  MakeItReal(false);
  trafficAI->SetEnabled(true);
  trafficNav->SetEnabled(true);
  EngineTorque = 1500;
  if (CoM) body->SetCenterOfMass(CoM->LocalPosition() * myTransform->LocalScale());
  crashed = false;
  if (crashedSmokes) {
    EnableEmission(*crashedSmokes, false);
    crashedSmokes->Owner().SetActive(false);
  }
  currentMaxSpeed = MaxSpeedOfLane();
  // MakeItReal has just set this from the body's velocity, so the starting speed, 6.5 m/s for a
  // top speed of 13, must be written after that call.
  vitesseXZ_imposter = currentMaxSpeed / 2;
  // Staggers the ground probes of different cars.
  countRefreshTime = RefreshTime * (1 + static_cast<float>(trafficAI->Id) / 10);
}

float TSSimpleCar::MaxSpeedOfLane() const {
  return trafficNav && trafficNav->SpeedLimit > kFastLane ? MaxSpeed * kFastLaneFactor : MaxSpeed;
}

void TSSimpleCar::UpdateMaxSpeed() { currentMaxSpeed = MaxSpeedOfLane(); }

void TSSimpleCar::OnCloserRange() {
  // A crashed car ignores both range callbacks, so that it isn't put back on the far-range path.
  if (superSimplePhysics && !crashed) MakeItReal(true);
}

void TSSimpleCar::OnFarRange() {
  if (!superSimplePhysics && !crashed) MakeItReal(false);
}

void TSSimpleCar::MakeItReal(bool yes) {
  if (RealCar) RealCar->SetActive(yes);
  if (ImposterCar) ImposterCar->SetActive(!yes);
  // A kinematic body set free keeps the velocity that it was last given.
  if (yes)
    body->SetVelocity(currentSpeed_imposter);
  else
    vitesseXZ_imposter = Length(body->Velocity());
  superSimplePhysics = !yes;
  body->SetKinematic(!yes);
}

void TSSimpleCar::SetPause(bool yes, bool setSpeedInit) {
  isPause = yes;
  if (yes || !setSpeedInit) return;
  body->SetVelocity(myTransform->Forward() * 10.0f);
  vitesseXZ_imposter = 10;
}

void TSSimpleCar::OnAIUpdate(float steer, float brake, float throttle, bool isUpSideDown) {
  upSideDown = isUpSideDown;
  steering = steer;
  currentMaxSpeed = MaxSpeedOfLane();
  const bool held = isPause || crashed;
  const float steer_angle = crashed ? 0 : Clamp(steer, -1, 1) * kMaxSteerAngle;
  // A product below zero gives no torque, so the AI can't reverse the car by throttle. A paused or
  // crashed car gets no drive and full brakes, but a paused one still steers.
  const float drive = held || EngineTorque * throttle < 0 ? 0 : EngineTorque * throttle;
  const float braking = brakeTorque * (held ? 1 : brake);
  if (!superSimplePhysics) {
    for (const Ref<WheelCollider>& wheel : FrontWheels) {
      wheel->SteerAngle = steer_angle;
      wheel->SetBrakeTorque(braking);
    }
    for (const Ref<WheelCollider>& wheel : BackWheels) {
      // The drive is cut at the lane's top speed, and the car then rolls on without being braked.
      wheel->SetMotorTorque(currentMaxSpeed > mySpeed ? drive : 0);
      wheel->SetBrakeTorque(braking);
    }
  }
  isBreaking = brake > 0;
}

void TSSimpleCar::OnCollisionEnter(const Collision& collision) {
  const Object& other = collision.Other.Owner();
  const float speed = Length(collision.RelativeVelocity);
  const auto crash = [this] {
    const bool was_far = superSimplePhysics;
    GoingCrash();
    if (was_far) MakeItReal(true);
  };
  const bool by_player =
      other.Layer() == PlayerVehicleLayer || other.Layer() == PlayerCharacterLayer;
  if (by_player && carCanCrash && speed > minSpdForCrash) crash();
  // With minSpdForCrash at 10, a hit by another traffic car counts above 4 m/s.
  if (other.Tag() == kTrafficCarTag && carCanCrash && speed > kTrafficHitShare * minSpdForCrash)
    crash();
}

void TSSimpleCar::GoingCrash() {
  // Later hits return here, so smoke and sound start once for a crash; OnEnable clears the flag
  // when the car is used again.
  if (crashed) return;
  if (audioSource) audioSource->Stop();
  crashed = true;
  trafficAI->Crashed = true;
  if (!crashedSmokes) return;
  crashedSmokes->Owner().SetActive(true);
  EnableEmission(*crashedSmokes, true);
  if (AudioSource* sound = crashedSmokes->Owner().Get<AudioSource>()) sound->Play();
}

}  // namespace vandrel
