#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/math/vector.h"

namespace vandrel {

/// Start one from kNoRotation: `Quat{}` is all zeros, which is no rotation at all.
using Quat = glm::quat;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

Quat AngleAxis(float degrees, Vec3 axis);

/// Rolls about z, pitches about x, then yaws about y. +x is nose down, +y turns right and +z banks
/// left.
Quat FromEuler(Vec3 degrees);

/// The angles that FromEuler takes, each in 0..360.
Vec3 ToEuler(Quat rotation);

/// Points +z along `forward`, with +y as near to `up` as it can be. No direction gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The smallest rotation that turns one direction into the other.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

/// Degrees, 0 to 180.
float Angle(Quat a, Quat b);

/// By the shorter way round, at an even pace.
Quat Slerp(Quat from, Quat to, float t);

/// Swings the direction round the origin while the length changes evenly.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

Quat RotateTowards(Quat current, Quat target, float max_degrees);

/// A place and an orientation.
struct Pose {
  Vec3 Position = kZero;
  Quat Rotation = kNoRotation;

  /// From this pose's own space to the space around it.
  Vec3 Point(Vec3 local) const { return Position + Rotation * local; }
};

}  // namespace vandrel
