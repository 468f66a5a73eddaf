/*
 * Keeps each object's place in two layers: the local pose and scale are the stored truth, and the
 * world values are a cache. A change marks the whole subtree stale, and the next read refills the
 * cache by asking the parent, which refreshes itself first if needed. The world setters convert
 * into the parent's space and end in SetLocalPose, so they need a parent.
 */
#include "platform/scene/object.h"

namespace vandrel {

Vec3 Object::Unscaled(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    // A value of 6 under scale 2 gives 3; a scale of 0 gives 0 instead of a division by zero.
    value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
  }
  return value;
}

void Object::SetLocalPose(const Pose& pose) {
  if (pose.Position == local_.Position && pose.Rotation == local_.Rotation) return;
  if (pose.Rotation != local_.Rotation) local_.Rotation = glm::normalize(pose.Rotation);
  local_.Position = pose.Position;
  MarkMoved(*this);
}

void Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(local_scale_, scale) != scale) MarkMoved(*this);
}

Vec3 Object::Scale() const {
  if (stale_) UpdateWorld();
  return world_scale_;
}

Mat4 Object::Matrix() const {
  Mat4 matrix = glm::mat4_cast(Rotation());
  // Rotation() has just refreshed the cache, so world_scale_ and world_ can be read directly here.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= world_scale_[axis];
  matrix[3] = Vec4(world_.Position, 1);
  return matrix;
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent_->PointToLocal(position)); }
void Object::SetRotation(Quat rotation) {
  SetLocalRotation(Inverse(parent_->Rotation()) * rotation);
}

void Object::SetPose(const Pose& pose) {
  SetLocalPose(
      {parent_->PointToLocal(pose.Position), Inverse(parent_->Rotation()) * pose.Rotation});
}

void Object::LookAt(Vec3 point, Vec3 up) {
  if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

Vec3 Object::PointToLocal(Vec3 world) const {
  return Unscaled(DirectionToLocal(world - Position()), Scale());
}

void Object::UpdateWorld() const {
  stale_ = false;
  // Without a parent the world pose keeps its initial value, which ends the climb up the tree.
  if (!parent_) return;
  world_ = {parent_->PointToWorld(local_.Position), parent_->Rotation() * local_.Rotation};
  world_scale_ = parent_->Scale() * local_scale_;
}

void Object::MarkMoved(const Object& changed) {
  // Set before the callbacks, so an OnMoved that reads this object's pose gets the new one.
  stale_ = true;
  for (const auto& component : components_) {
    if (component->overrides_.Moved && component->running_) component->OnMoved(changed);
  }
  for (Object* child : children_) child->MarkMoved(changed);
}

}  // namespace vandrel
