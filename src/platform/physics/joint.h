#pragma once

#include "platform/physics/rigid_body.h"

namespace vandrel {

namespace simulation {
class Link;
struct JointEnds;
}  // namespace simulation

/// Ties the rigid body on its object to another. The two no longer collide with each other.
class Joint : public Component {
 public:
  Vec3 Anchor{0, 0, 0};  ///< the pivot, in the object's own space
  Vec3 Axis{1, 0, 0};    ///< what a hinge turns about or a ball twists about, in the same space

  /// Joins the two as they stand now, which becomes the pose that limits are measured from. So
  /// place both objects, and set the anchor and the axis, first.
  void Connect(RigidBody& other);
  RigidBody* ConnectedBody() const { return other_.Get(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class simulation::Link;

  virtual void Constrain(const simulation::JointEnds& ends) const = 0;
  void WakeBodies();

  Ref<RigidBody> own_;
  Ref<RigidBody> other_;
  Vec3 other_anchor_{0, 0, 0};  ///< the pivot in the other object's space
  Quat to_other_{1, 0, 0, 0};   ///< from this object's axes to the other's, when they were joined
};

/// Welds two bodies together.
class FixedJoint final : public Joint {
  void Constrain(const simulation::JointEnds& ends) const override;
};

/// A door, a knee or a link of a ladder.
class HingeJoint final : public Joint {
 public:
  float MinAngle = -180;  ///< degrees by which this body may turn about the axis
  float MaxAngle = 180;

 private:
  void Constrain(const simulation::JointEnds& ends) const override;
};

/// A shoulder, a hip or a link of a rope.
class BallJoint final : public Joint {
 public:
  float MaxSwing = 180;  ///< degrees by which the axis may lean; 180 leaves the joint wholly free
  float MaxTwist = 45;   ///< degrees either way about the axis

 private:
  void Constrain(const simulation::JointEnds& ends) const override;
};

/// Keeps the anchor within a distance of the other body's origin. A chain of light links stretches
/// under a heavy load; one of these from the load to the top of the chain bears the weight instead.
class RopeJoint final : public Joint {
 public:
  float Length = 0;  ///< metres; 0 keeps the distance at which the two were joined

 private:
  void Constrain(const simulation::JointEnds& ends) const override;
};

}  // namespace vandrel
