/*
 * Turns the pose stored by Connect into Bullet constraints. Connect records the pivot and the
 * relative rotation once; a Link later hands Constrain both bodies and their frames, and each kind
 * of joint appends one constraint to the caller's list, which owns it. Limits are read at that
 * moment, so a change to them shows in the next constraint built.
 */
#include "platform/physics/joint.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <BulletDynamics/ConstraintSolver/btPoint2PointConstraint.h>

#include "platform/physics/space.h"

namespace vandrel {

using simulation::JointEnds;
using simulation::Space;

namespace {

/// Pulls two points together when they would get farther apart than a length.
class Tether final : public btPoint2PointConstraint {
 public:
  Tether(const JointEnds& ends, double length)
      : btPoint2PointConstraint(ends.Own, ends.Other, ends.OwnFrame.getOrigin(), ends.OtherOrigin),
        length_(length) {}

  void getInfo1(btConstraintInfo1* info) override { *info = {.m_numConstraintRows = 1, .nub = 5}; }

  void getInfo2(btConstraintInfo2* row) override {
    const btVector3 own_arm = m_rbA.getWorldTransform().getBasis() * getPivotInA();
    const btVector3 other_arm = m_rbB.getWorldTransform().getBasis() * getPivotInB();
    btVector3 pull =
        m_rbB.getCenterOfMassPosition() + other_arm - m_rbA.getCenterOfMassPosition() - own_arm;
    // Measured before pull is normalised. With 60 steps a second and erp 0.2, a stretch of 0.1 m
    // asks for a closing speed of 1.2 m/s. Slack of 0.5 m gives -30 m/s, so the row acts only on
    // ends parting faster than that.
    const double stretch = pull.length() - length_;
    pull.safeNormalize();
    for (int i = 0; i < 3; ++i) {
      row->m_J1linearAxis[i] = pull[i];
      row->m_J1angularAxis[i] = own_arm.cross(pull)[i];
      row->m_J2linearAxis[i] = -pull[i];
      row->m_J2angularAxis[i] = -other_arm.cross(pull)[i];
    }
    // Slack may all be taken up within the step; stretch is mended as gently as in other joints.
    *row->m_constraintError = stretch * row->fps * (stretch > 0 ? row->erp : 1);
    *row->m_lowerLimit = 0;
  }

 private:
  double length_;
};

template <class Constraint, class... Args>
Constraint& Add(const JointEnds& ends, Args&&... args) {
  return static_cast<Constraint&>(
      *ends.Constraints.emplace_back(std::make_unique<Constraint>(std::forward<Args>(args)...)));
}

}  // namespace

void Joint::Connect(RigidBody& other) {
  // A second Connect replaces the partner, so the old pair is woken first and the new pair at the
  // end.
  WakeBodies();
  own_ = Owner().Get<RigidBody>();
  if (!own_) throw std::logic_error("the joint of " + Owner().Name() + " has no rigid body");
  other_ = other;
  other_anchor_ = other.Owner().PointToLocal(Owner().PointToWorld(Anchor));
  to_other_ = Inverse(other.Owner().Rotation()) * Owner().Rotation();
  WakeBodies();
}

void Joint::OnEnable() {
  Space::Get().Add(*this);
  WakeBodies();
}

void Joint::OnDisable() {
  Space::Get().Remove(*this);
  WakeBodies();
}

void Joint::WakeBodies() {
  if (own_) own_->WakeUp();
  if (other_) other_->WakeUp();
}

void FixedJoint::Constrain(const JointEnds& ends) const {
  Add<btFixedConstraint>(ends, ends.Own, ends.Other, ends.OwnFrame, ends.OtherFrame);
}

void HingeJoint::Constrain(const JointEnds& ends) const {
  // Bullet's hinge turns about its frame's z, while these frames carry the axis as x; a quarter
  // turn about y brings z onto x.
  const btTransform z_along_x(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
  auto& hinge = Add<btHingeConstraint>(ends, ends.Own, ends.Other, ends.OwnFrame * z_along_x,
                                       ends.OtherFrame * z_along_x);
  if (MaxAngle - MinAngle < 360) hinge.setLimit(Radians(MinAngle), Radians(MaxAngle));
}

void BallJoint::Constrain(const JointEnds& ends) const {
  // MaxTwist has no effect on this path, so the default swing of 180 leaves the twist free too.
  if (MaxSwing >= 180) {
    Add<btPoint2PointConstraint>(ends, ends.Own, ends.Other, ends.OwnFrame.getOrigin(),
                                 ends.OtherFrame.getOrigin());
    return;
  }
  Add<btConeTwistConstraint>(ends, ends.Own, ends.Other, ends.OwnFrame, ends.OtherFrame)
      .setLimit(Radians(MaxSwing), Radians(MaxSwing), Radians(MaxTwist));
}

void RopeJoint::Constrain(const JointEnds& ends) const {
  // Both points are offset by the same centre of mass, so their distance is that from the anchor
  // to the other object's origin at Connect.
  Add<Tether>(ends, ends,
              Length > 0 ? Length : ends.OtherFrame.getOrigin().distance(ends.OtherOrigin));
}

}  // namespace vandrel
