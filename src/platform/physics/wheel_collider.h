#pragma once

#include <memory>
#include <optional>

#include "platform/physics/collider.h"

namespace vandrel {

namespace simulation {
class Wheel;
}

/// How hard a tyre holds in one direction, as a multiple of the load on it. Slip is the sliding
/// speed over the rolling speed.
struct FrictionCurve {
  float PeakSlip = 0.15f;
  float PeakGrip = 1;
  float SlidingSlip = 0.6f;
  float SlidingGrip = 0.8f;
  float Stiffness = 1;  ///< multiplies both grips
};

/// Where a wheel stands on something.
struct WheelHit {
  Ref<Collider> Other;
  Vec3 Point;
  Vec3 Normal;
  float Load;          ///< newtons
  float ForwardSlip;   ///< above 0 when the wheel spins faster than it rolls forward
  float SidewaysSlip;  ///< above 0 when it slides to its right
};

/// A sprung wheel, or a float, for the rigid body on or above its object. It feels for the ground
/// with one ray along the object's down axis, which skips triggers and the wheel's own vehicle, and
/// it raises no collisions.
///
/// The object marks the top of the hub's travel. The springs are matched to the body's mass and
/// balance, so that a standing vehicle holds every hub half-way down: put the object
/// `Radius + SuspensionDistance / 2` above the ground.
class WheelCollider final : public Component {
 public:
  float Radius = 0.35f;
  float SuspensionDistance = 0.3f;  ///< metres of travel
  float SpringFrequency = 2;        ///< bounces a second: 1.2 is a soft saloon, 2.5 a racing car
  float SpringDamping = 0.7f;       ///< 1 settles without overshoot
  float Mass = 20;                  ///< kilograms; decides only how fast a slipping wheel spins up

  /// How far grip tips the body: 1 as on a real vehicle, 0 not at all.
  float Lean = 0.3f;

  FrictionCurve ForwardFriction;
  FrictionCurve SidewaysFriction;
  float SteerAngle = 0;  ///< degrees to the right

  WheelCollider();
  ~WheelCollider() override;

  float MotorTorque() const { return motor_torque_; }
  void SetMotorTorque(float newton_metres);
  float BrakeTorque() const { return brake_torque_; }
  void SetBrakeTorque(float newton_metres);

  /// The ground is felt for at the end of each step, so a touchdown is seen here before the spring
  /// has slowed it. A disabled wheel touches nothing.
  bool IsGrounded() const { return GroundHit().has_value(); }
  std::optional<WheelHit> GroundHit() const;

  float Rpm() const;

  /// Where a model of the wheel belongs in the world: sprung, steered and rolled.
  Vec3 HubPosition() const;
  Quat HubRotation() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float motor_torque_ = 0;
  float brake_torque_ = 0;
  std::unique_ptr<simulation::Wheel> wheel_;
};

}  // namespace vandrel
