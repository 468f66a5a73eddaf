/*
 * Builds a joint's constraint from the bodies' present scale and centres of mass each time
 * Constrain is called, and skips a joint with an end missing or not running.
 */
#include "platform/physics/link.h"

namespace vandrel::simulation {

bool Link::IsWhole() const {
  return joint_->own_ && joint_->other_ && joint_->own_->IsRunning() && joint_->other_->IsRunning();
}

Body* Link::Across(const Body& body) const {
  const RigidBody* partner = nullptr;
  if (joint_->own_ == &body.Source) partner = joint_->other_.Get();
  if (joint_->other_ == &body.Source) partner = joint_->own_.Get();
  return partner && partner->IsRunning() ? &Body::Of(*partner) : nullptr;
}

void Link::Constrain(ConstraintList& constraints) const {
  if (!IsWhole()) return;
  Body& own = Body::Of(*joint_->own_);
  Body& other = Body::Of(*joint_->other_);
  // Without an awake body that can be pushed, the solver would have nothing to move.
  const auto is_moving = [](const Body& body) { return body.IsAwake && !body.IsKinematic(); };
  if (!is_moving(own) && !is_moving(other)) return;

  const Quat axes = FromToRotation(kRight, joint_->Axis);
  // Anchors are in unscaled object space, but Bullet measures from the centre of mass: x 2 at
  // scale 3 with the centre at 1 gives 5.
  const auto frame = [](const Body& body, Vec3 anchor, Quat rotation) {
    return btTransform(ToBullet(rotation),
                       ToBullet(anchor * body.Source.Owner().Scale()) - body.Center());
  };
  joint_->Constrain({own.Solid, other.Solid, frame(own, joint_->Anchor, axes),
                     frame(other, joint_->other_anchor_, joint_->to_other_ * axes), -other.Center(),
                     constraints});
}

}  // namespace vandrel::simulation
