/*
 * Builds, compares and blends rotations, in degrees on the outside and quaternions within.
 * Directions are normalised first, and one too short to have a direction gets an answer of its own
 * instead of NaN. The blends rest on each other: turning by a limited step and swinging a
 * direction both go through the quaternion Slerp.
 */
#include "platform/math/rotation.h"

namespace vandrel {
namespace {

// Crossing with a nearly parallel axis would leave almost nothing, so up takes over within about
// 26 degrees of the z axis.
Vec3 AnyPerpendicular(Vec3 direction) {
  return Normalized(Cross(std::abs(direction.z) < 0.9f ? kForward : kUp, direction));
}

float FullCircleDegrees(double radians) {
  const auto degrees = static_cast<float>(glm::degrees(radians));
  // Rounding noise just below zero must not read as 360.
  return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
  if (Normalized(axis) == kZero) return kNoRotation;
  return glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
  return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
         glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // The columns are where the rotation takes x, y and z, and the angles are read off them.
  const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
  const double level = std::hypot(forward.x, forward.z);
  const float pitch = FullCircleDegrees(std::atan2(-forward.y, level));

  // Pointing straight up or down, yaw and roll are the same turn; it is given as yaw.
  if (level < 1e-5) return {pitch, FullCircleDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, FullCircleDegrees(std::atan2(forward.x, forward.z)),
          FullCircleDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return kNoRotation;
  const Vec3 right = Cross(Normalized(up), forward);
  // Looking along `up`, or a zero `up`, leaves no side to build from, so the roll is left to the
  // smallest turn.
  if (Length(right) < 1e-5f) return FromToRotation(kForward, forward);
  const Vec3 side = Normalized(right);
  return glm::normalize(glm::quat_cast(glm::mat3(side, Cross(forward, side), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = Dot(from, to);
  // Opposite directions have a zero cross product, so the half turn needs an axis picked for it.
  if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
  // Normalising this halves the angle: at 90 degrees, 1 and a unit axis become the cosine and sine
  // of 45.
  return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same turn; the absolute w picks the shorter reading.
  return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  if (Normalized(from) == kZero || Normalized(to) == kZero) return Lerp(from, to, t);
  const Quat swing = Slerp(kNoRotation, FromToRotation(from, to), t);
  return swing * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Quat RotateTowards(Quat current, Quat target, float max_degrees) {
  const float angle = Angle(current, target);
  return angle <= max_degrees ? target : Slerp(current, target, max_degrees / angle);
}

}  // namespace vandrel
