/*
 * Gives the glm types short names and adds the vector helpers that the rest of the maths builds
 * on. Blends clamp `t`, and angles go in and out as degrees.
 */
#pragma once

#include <glm/glm.hpp>

#include "platform/math/scalar.h"

namespace vandrel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
// In cyclic order the axes give each other: Cross(kUp, kForward) is kRight, which LookRotation
// needs for its side.
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline float Distance(Vec3 a, Vec3 b) { return Length(b - a); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }

/// A vector too short to have a direction gives zero, never NaN.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
  const float length = glm::length(v);
  // Rotation code compares the result with kZero to find out that there was no direction, so the
  // short case must stay exactly zero.
  return length > 1e-9f ? v / length : v * 0.0f;
}

template <int N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float max_length) {
  const float length = glm::length(v);
  // (3, 4) held to 2.5 is scaled by a half to (1.5, 2); a shorter vector comes back untouched.
  return length > max_length ? v * (max_length / length) : v;
}

inline Vec3 MoveTowards(Vec3 current, Vec3 target, float max_step) {
  // Handing back the target itself makes the last step land exactly, so callers can compare for
  // equality.
  return Distance(current, target) <= max_step ? target
                                               : current + Normalized(target - current) * max_step;
}

/// `normal` must be of unit length.
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - normal * Dot(v, normal); }

/// Degrees, 0 to 180.
inline float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b))); }

/// Degrees, -180 to 180: 0 along +z, 90 along +x.
inline float Heading(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

// Undoes Heading for level directions of unit length: 90 gives +x, within rounding.
inline Vec3 HeadingDirection(float heading) {
  return {std::sin(Radians(heading)), 0, std::cos(Radians(heading))};
}

}  // namespace vandrel
