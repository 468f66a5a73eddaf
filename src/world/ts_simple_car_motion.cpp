#include "core/cos_sin_fast.h"
#include "world/ts_simple_car.h"

// The car's motion in each physics step: the rigid body's drag near the player, and the far-range
// car's own movement along the ground.

namespace vandrel {
namespace {

constexpr float kDragChange = 5;      ///< per second, when the real car speeds up too hard
constexpr float kRestingDrag = 0.1f;  ///< below which that extra drag is not taken off
constexpr float kDragPerSpeed = 1.0f / 125;
constexpr float kProbeLength = 5;     ///< metres, from a metre above the car's origin
constexpr float kRideHeight = 1;      ///< metres that the probe should read
constexpr float kHeightGain = 10;     ///< m/s of climb for each metre of height error
constexpr float kAlignRate = 4;       ///< fraction a second of the turn onto the ground's slope
constexpr float kHardestTurn = 0.2f;  ///< of the top speed, kept in the sharpest turns

}  // namespace

void TSSimpleCar::UpdateCarTraffic(float dt) {
  if (crashed || !superSimplePhysics || upSideDown)
    UpdateReal(dt);
  else
    UpdateImposter(dt);
  if (audioSource && audioSource->IsEnabled())
    audioSource->Pitch = std::min(std::abs(mySpeed / MaxSpeed) + 0.75f, 2.0f);
}

void TSSimpleCar::UpdateReal(float dt) {
  mySpeed = Length(body->Velocity());
  myAccel = dt > 0 ? (mySpeed - lastSpeed) / dt : 0;
  if (myAccel > maxAcceleration)
    body->Drag += kDragChange * dt;
  else if (body->Drag > kRestingDrag)
    body->Drag -= kDragChange * dt;
  body->Drag = std::max(body->Drag, mySpeed * kDragPerSpeed);
  lastSpeed = mySpeed;
}

void TSSimpleCar::UpdateImposter(float dt) {
  // The turn, the move and the lean onto the slope are worked out in that order, and the object
  // is placed once.
  Quat rotation = myTransform->Rotation() * FromEuler({0, turnSpeed_imposter * dt * steering, 0});

  goalVitesseXZ_imposter =
      isBreaking || isPause ? 0
                            : currentMaxSpeed * Clamp(1 - std::abs(2 * steering), kHardestTurn, 1);
  if (vitesseXZ_imposter < goalVitesseXZ_imposter)
    vitesseXZ_imposter = std::min(vitesseXZ_imposter + accXZ_imposter * dt, goalVitesseXZ_imposter);
  else if (vitesseXZ_imposter > goalVitesseXZ_imposter)
    vitesseXZ_imposter =
        std::max(vitesseXZ_imposter - 2 * accXZ_imposter * dt, goalVitesseXZ_imposter);
  vitesseXZ_imposter = Clamp(vitesseXZ_imposter, 0, currentMaxSpeed);

  countRefreshTime += dt;
  if (countRefreshTime >= RefreshTime) {
    countRefreshTime -= RefreshTime;
    ProbeGround();
  }

  const float yaw = Radians(ToEuler(rotation).y);
  currentSpeed_imposter = {vitesseXZ_imposter * CosSinFast::Sine(yaw),
                           (groundDistance - kRideHeight) * -kHeightGain,
                           vitesseXZ_imposter * CosSinFast::Cose(yaw)};
  const Vec3 position = myTransform->Position() + currentSpeed_imposter * dt;

  // With nothing under it the car has no slope to take: it keeps its attitude while it sinks.
  if (groundHit) {
    const Quat onSlope = FromToRotation(rotation * kUp, groundHit->Normal) * rotation;
    rotation = Slerp(rotation, onSlope, dt * kAlignRate);
  }
  myTransform->SetPose({position, rotation});
  lastSpeed = mySpeed = vitesseXZ_imposter;
}

void TSSimpleCar::ProbeGround() {
  const Vec3 up = myTransform->Up();
  groundHit = Physics::Raycast(myTransform->Position() + up, -up, kProbeLength, layerMask);
  groundDistance = groundHit ? groundHit->Distance : kProbeLength;
}

}  // namespace vandrel
