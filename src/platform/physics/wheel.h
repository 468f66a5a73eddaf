#pragma once

#include <optional>

#include "platform/physics/body.h"
#include "platform/physics/wheel_collider.h"

namespace vandrel::simulation {

/// The simulation's side of a wheel collider. The springs and tyres of a body are solved together
/// as impulses, which keeps them steady at any speed and lets a standing vehicle hold still.
class Wheel {
 public:
  explicit Wheel(WheelCollider& source) : source_(source) {}

  void Mount();
  void Unmount();
  void WakeBody();

  /// Changes a body's velocities by what its wheels do in this step.
  static void Carry(Body& body);

  /// Looks for the ground from where the body now is.
  void Feel(const Body& body);

  bool AllowsSleep() const;
  std::optional<WheelHit> GroundHit() const;
  double Extension() const;              ///< metres from the top of the travel to the hub
  double Spin() const { return spin_; }  ///< rad/s
  double Roll() const { return roll_; }  ///< radians turned so far

 private:
  /// One direction in which the wheel pushes on the body.
  struct Row {
    void Aim(const Body& body, const btVector3& point, const btVector3& direction,
             const btVector3& ground_velocity);
    double Speed(const Body& body) const;

    /// The speed that there would be without this row's impulse.
    double FreeSpeed(const Body& body) const { return Speed(body) - Impulse * Yield; }
    void SetImpulse(Body& body, double impulse);

    btVector3 Direction = kZeroVector;
    btVector3 Lever = kZeroVector;  ///< the torque of a unit push
    btVector3 Turn = kZeroVector;   ///< the angular velocity that a unit impulse gives
    double Yield = 0;               ///< the speed that a unit impulse gives
    double GroundSpeed = 0;
    double Impulse = 0;  ///< kept from step to step as the first guess
  };

  struct Ground {
    Ref<Collider> Other;
    btVector3 Point;
    btVector3 Normal;
    double Extension;  ///< negative when the spring has bottomed out
  };

  static void ShareWeight(const Body& body);
  void Prepare(Body& body);
  void Solve(Body& body);
  void Turn(const Body& body);
  void TurnInTheAir();
  double ImpulseOf(double torque) const { return torque / source_.Radius * kStep; }

  WheelCollider& source_;
  Ref<RigidBody> body_;
  btTransform offset_ = btTransform::getIdentity();  ///< in the body's frame
  std::optional<Ground> ground_;
  std::optional<uint64_t> felt_at_;  ///< the body's revision

  double weight_share_ = 0;
  double spring_impulse_ = 0;  ///< what the spring would give if the hub stood still
  double spring_drag_ = 0;     ///< how much less for each m/s at which it lengthens
  Row spring_;
  Row forward_;
  Row sideways_;

  double unmet_impulse_ = 0;  ///< what motor and brake asked for beyond the tyre's grip
  double skid_speed_ = 0;     ///< m/s by which the tread outruns the ground
  double forward_slip_ = 0;
  double sideways_slip_ = 0;
  double spin_ = 0;
  double roll_ = 0;
};

}  // namespace vandrel::simulation
