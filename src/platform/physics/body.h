#pragma once

#include <optional>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/bullet.h"
#include "platform/physics/rigid_body.h"

namespace vandrel::simulation {

class Fixture;
class Wheel;

/// The simulation's side of a rigid body. It keeps its own pose in double precision; the object
/// gets a rounded copy.
class Body {
 public:
  /// What the game has asked for. Call InvalidateMass after a change.
  struct MassSettings {
    double Mass = 1;
    std::optional<btVector3> Center;
    std::optional<btVector3> Inertia;
    Constraints Frozen;
  };

  explicit Body(RigidBody& source);

  static Body& Of(const RigidBody& body) { return *body.body_; }

  /// The nearest running body on or above an object.
  static Body* Above(const Object& object);

  // Place

  /// The object's pose, as opposed to that of the centre of mass.
  const btTransform& Frame() const { return frame_; }

  /// Where a descendant stands in the body's frame, free of the rounding of world positions.
  btTransform OffsetOf(const Object& descendant) const;

  /// Takes over the object's pose. Tells whether its scale has changed.
  bool ReadObject();
  void WriteObject();

  /// Counts up whenever the frame changes.
  uint64_t Revision() const { return revision_; }

  /// Around all its fixtures.
  Volume Bounds() const;

  // Mass

  void InvalidateMass() { is_mass_stale_ = true; }
  void RefreshMass();
  const btVector3& Center() const { return center_; }
  const btVector3& Inertia() const { return inertia_; }

  bool IsKinematic() const { return is_kinematic_; }
  void SetKinematic(bool is_kinematic);

  // Motion

  void SetVelocity(const btVector3& velocity);
  void Push(const btVector3& push, ForceMode mode);
  void Twist(const btVector3& twist, ForceMode mode);
  btVector3 VelocityAt(const btVector3& point) const;

  /// Forgets how the body got to where it is.
  void ForgetMotion();

  /// Starts a step: gathered forces and drag for a dynamic body, measuring for a kinematic one.
  void BeginStep();

  /// Shows the solver a kinematic body where it was when the step began, so that joints see it
  /// arrive, or where it is now.
  void Rewind(bool to_start);

  /// If the solver has spun the body past its limit, holds it at the limit until its mass is next
  /// refreshed, and says so: the contacts then have to be solved again.
  bool HoldExcessSpin();

  /// Sets `Travel` from the solved velocity.
  void PlanTravel();

  /// Moves by `Travel`, and turns for as long as the travel lasted.
  void Advance(double fraction);

  /// Ends a step. Tells whether the body has been still for long enough to sleep.
  bool HasSettled();
  void Rouse() { still_for_ = 0; }

  RigidBody& Source;
  MassSettings Settings;
  bool UsesGravity = true;
  btRigidBody Solid;  ///< what the solver works on; stands at the centre of mass
  std::vector<Fixture*> Fixtures;
  std::vector<Wheel*> Wheels;

  btVector3 Travel = kZeroVector;           ///< of the centre of mass in this step
  btVector3 ArrivalVelocity = kZeroVector;  ///< before this step's contacts
  bool IsAwake = false;
  bool IsStale = false;      ///< its object has been moved
  bool IsUnwritten = false;  ///< its object has yet to be told of this step

 private:
  void SetFrame(const btTransform& frame);
  void Measure();
  void Accelerate();
  void LimitVelocities();

  btTransform frame_ = btTransform::getIdentity();
  btTransform frame_at_start_ = btTransform::getIdentity();
  btTransform frame_at_end_ = btTransform::getIdentity();  ///< of the last step
  uint64_t revision_ = 0;
  Vec3 object_position_{0};
  Vec3 object_scale_{1};

  btVector3 center_ = kZeroVector;
  btVector3 inertia_{1, 1, 1};
  bool is_mass_stale_ = true;
  bool is_kinematic_ = false;
  btVector3 release_velocity_ = kZeroVector;

  // Gathered for the coming step, each multiplied by the time for which it lasts.
  btVector3 force_ = kZeroVector;
  btVector3 torque_ = kZeroVector;
  btVector3 acceleration_ = kZeroVector;
  btVector3 angular_acceleration_ = kZeroVector;

  btTransform still_at_ = btTransform::getIdentity();
  double still_for_ = 0;  ///< seconds
};

/// The length of a step, in seconds.
inline constexpr double kStep = Time::kStep;

}  // namespace vandrel::simulation
