#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btTransform.h>

#include "platform/math.h"

/// The inside of the physics kind. Nothing outside this folder includes a header that opens it.
namespace vandrel::simulation {

using Volume = btDbvtVolume;

inline const btVector3 kZeroVector(0, 0, 0);

inline btVector3 ToBullet(const glm::dvec3& v) { return {v.x, v.y, v.z}; }
inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}
inline glm::dvec3 ToPrecise(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Vec3 ToVec3(const btVector3& v) { return ToPrecise(v); }
inline Quat ToQuat(const btQuaternion& q) { return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z())); }

inline btTransform ToBullet(const Pose& pose) {
  return btTransform(ToBullet(pose.Rotation), ToBullet(pose.Position));
}

inline Volume Grown(Volume volume, double margin) {
  volume.Expand({margin, margin, margin});
  return volume;
}

/// Everything that a volume covers on its way along `motion`.
inline Volume Swept(Volume volume, const btVector3& motion) {
  volume.SignedExpand(motion);
  return volume;
}

/// The upright box around a box that has been moved and turned.
inline Volume Transformed(const Volume& volume, const btTransform& pose) {
  return Volume::FromCE(pose * volume.Center(), pose.getBasis().absolute() * volume.Extents());
}

}  // namespace vandrel::simulation
