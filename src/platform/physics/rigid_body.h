#pragma once

#include <memory>

#include "platform/scene.h"

namespace vandrel {

namespace simulation {
class Body;
}

enum class ForceMode {
  Force,           ///< newtons (newton metres), over the coming step
  Acceleration,    ///< m/s² (rad/s²) over the coming step, whatever the mass and inertia
  Impulse,         ///< newton seconds (newton metre seconds), at once
  VelocityChange,  ///< m/s (rad/s) at once, whatever the mass and inertia
};

/// Ways in which forces and contacts may not move a body. Code may still place and turn it.
struct Constraints {
  glm::bvec3 FreezePosition{false};  ///< along the world's axes
  glm::bvec3 FreezeRotation{false};  ///< about the body's own axes
};

/// Lets forces, contacts and joints move an object. Its shape is that of all the colliders on and
/// below the object. Moving the object itself teleports the body and keeps its velocities.
///
/// Each step does `v += a * dt`, then `v *= max(0, 1 - Drag * dt)`, and likewise for turning.
/// Vectors are in world space, or along the body's own axes where a name says `Relative`.
class RigidBody final : public Component {
 public:
  float Drag = 0;             ///< per second
  float AngularDrag = 0.05f;  ///< per second
  float MaxAngularSpeed = 7;  ///< rad/s

  RigidBody();
  ~RigidBody() override;

  float Mass() const;
  void SetMass(float kilograms);

  /// In metres from the object's origin along its axes, unscaled. Until it is set, it is the middle
  /// of the solid colliders.
  Vec3 CenterOfMass() const;
  void SetCenterOfMass(Vec3 center);
  Vec3 WorldCenterOfMass() const;

  /// In kg·m² about the body's own axes. Until it is set, it follows the mass and the colliders.
  Vec3 Inertia() const;
  void SetInertia(Vec3 inertia);

  bool UsesGravity() const;
  void SetUseGravity(bool use_gravity);

  /// A kinematic body goes where its object is put and pushes others aside. It ignores forces, and
  /// its velocities tell how its object moved. Set free, it starts from rest, or with the last
  /// velocity that it was given while kinematic.
  bool IsKinematic() const;
  void SetKinematic(bool is_kinematic);

  void SetConstraints(const Constraints& constraints);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const;  ///< rad/s
  void SetAngularVelocity(Vec3 velocity);
  Vec3 VelocityAt(Vec3 point) const;

  /// A force or acceleration lasts for the caller's frame time, so adding one in every frame gives
  /// the same push as adding it in every step, at any frame rate.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);

  /// Pushes the body away from `origin`, fading to nothing at `radius`. `lift` tilts the push
  /// upward, as if the blast came from that many metres lower.
  void AddExplosionForce(float strength, Vec3 origin, float radius, float lift = 0,
                         ForceMode mode = ForceMode::Force);

  /// A body that has come to rest sleeps, at no cost and without reports of staying collisions,
  /// until something pushes, moves or nears it.
  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved(const Object& changed) override;

 private:
  friend class simulation::Body;

  std::unique_ptr<simulation::Body> body_;
};

}  // namespace vandrel
