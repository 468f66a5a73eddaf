#pragma once

#include <memory>
#include <vector>

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "platform/physics/body.h"
#include "platform/physics/joint.h"

namespace vandrel::simulation {

using ConstraintList = std::vector<std::unique_ptr<btTypedConstraint>>;

/// What a joint needs to describe itself to the solver. The frames are relative to the centres of
/// mass, and have the joint's axis as their x.
struct JointEnds {
  btRigidBody& Own;
  btRigidBody& Other;
  btTransform OwnFrame;
  btTransform OtherFrame;
  btVector3 OtherOrigin;
  ConstraintList& Constraints;
};

/// The simulation's view of a joint.
class Link {
 public:
  explicit Link(const Joint& joint) : joint_(&joint) {}

  bool Is(const Joint& joint) const { return joint_ == &joint; }

  /// The body at the far end from `body`, or null if the joint does not hold it.
  Body* Across(const Body& body) const;

  /// Adds the joint's constraint, if it has something awake to hold.
  void Constrain(ConstraintList& constraints) const;

 private:
  bool IsWhole() const;

  const Joint* joint_;
};

}  // namespace vandrel::simulation
