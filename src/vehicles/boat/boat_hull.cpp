// What moves the boat's body: buoyancy, the propeller, the rudder, and the water's drag.

#include "core/layers.h"
#include "core/utils.h"
#include "vehicles/boat/boat_physics.h"

namespace vandrel {
namespace {

constexpr LayerMask kWaterAndSolid =
    MaskOf(WaterLayer, GroundLayer, MediumSceneryLayer, LargeSceneryLayer);
constexpr float kReach = 10;  ///< metres below the origin that the ray looks

}  // namespace

void BoatPhysics::OnStep() {
  currentVel = thisRigidbody->Velocity();
  currentVelAngle = thisRigidbody->AngularVelocity();
  MeasureWater();
  MeasureSpeeds();
  Push();
  Float();
  Right();
  Rock();
  Steer();
  Damp();
  TurnMotor();
  TuneMotorSound();
  Spray();
  previousVelocity = Owner().DirectionToLocal(thisRigidbody->Velocity());
  previousInWater = inWater;
}

void BoatPhysics::MeasureWater() {
  const Vec3 start = Owner().Position() + kUp * rayOffset;
  const std::optional<RayHit> hit =
      Physics::Raycast(start, -kUp, rayOffset + kReach, kWaterAndSolid, Triggers::Hit);
  GroundHit = hit.value_or(RayHit{});
  if (!hit) {
    // With nothing below, it is far above whatever there is: no thrust, and nothing holds it up.
    GroundType = Config::GroundEnum::None;
    groundDistance = kInfinity;
  } else {
    groundDistance = hit->Distance - rayOffset;
    GroundType =
        hit->Other->Layer() == WaterLayer ? Config::GroundEnum::Water : Config::GroundEnum::Ground;
  }
  inWater = GroundType == Config::GroundEnum::Water && groundDistance < waterLine;
  drag = inWater ? waterLinearDrag : Vec3(1);
  angularDrag = inWater ? waterAngularDrag : Vec3(1);
}

void BoatPhysics::MeasureSpeeds() {
  velocity = Owner().DirectionToLocal(thisRigidbody->Velocity());
  angularVelocity = Owner().DirectionToLocal(thisRigidbody->AngularVelocity());
  Speed = std::abs(velocity.z);
  // A cap of 0 holds it still, and counts as no share of anything.
  Speed01 = currentMaxVelocity > 0 ? Clamp01(Speed / currentMaxVelocity) : 0;
}

void BoatPhysics::Push() {
  thrustForce = thrust * enginePower;
  // Turning hard from slow, the propeller mostly stirs the water.
  if (Speed < 3 && std::abs(steer) > 0.1f) thrustForce /= 10;
  // The cap stops the thrust, not the speed: the drag brings it back under.
  if (Speed < currentMaxVelocity && inWater) {
    thisRigidbody->AddRelativeForce(kForward * thrustForce);
  }
}

void BoatPhysics::Float() {
  const float depth = groundDistance < 0 ? std::min(-groundDistance, 1.0f) : -1;
  archimedForce = depth < 0 ? 0 : thisRigidbody->Mass() * 9 * (1 + depth) * (1 + depth);
  thisRigidbody->AddForce(kUp * archimedForce);
}

void BoatPhysics::Right() {
  const Vec3 attitude = Owner().Euler();
  bodyRotation = {Utils::Angle180(attitude.x), Utils::Angle180(attitude.y),
                  Utils::Angle180(attitude.z)};
  if (!inWater) return;  // out of the water nothing rights it
  const float stiffness = 0.01f * thisRigidbody->Mass();
  const float pitch = bodyRotation.x, roll = bodyRotation.z;
  thisRigidbody->AddRelativeTorque(
      {-10 * stiffness * pitch * std::abs(pitch), 0, -stiffness * roll * std::abs(roll)});
}

void BoatPhysics::Steer() {
  // Under way the rudder turns it whatever the throttle; at rest only the propeller's wash does.
  velocitySteer = Speed > 1 ? steer * steerPower : 0;
  steerForce = Speed <= 1 ? steer * steerPower * thrust : 0;
  if (currentMaxVelocity > 0) thisRigidbody->AddRelativeTorque(kUp * (velocitySteer + steerForce));
}

void BoatPhysics::Damp() {
  const Vec3 slowed = velocity - velocity * drag * dragCoef;
  thisRigidbody->SetVelocity(Owner().DirectionToWorld(slowed));
  const Vec3 turning =
      angularVelocity -
      angularVelocity * angularDrag * Vec3(dragCoefAngular, dragCoefAngularY, dragCoefAngular);
  thisRigidbody->SetAngularVelocity(Owner().DirectionToWorld(turning));
}

}  // namespace vandrel
