#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace vandrel {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

constexpr float Clamp(float value, float low, float high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

/// Never overshoots: `t` is clamped to 0..1, as in every other Lerp and Slerp.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

/// Where `value` lies between the two ends, clamped to 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// InverseLerp that eases in and out.
constexpr float SmoothStep(float from, float to, float value) {
  const float t = InverseLerp(from, to, value);
  return t * t * (3 - 2 * t);
}

constexpr float MoveTowards(float current, float target, float max_step) {
  return current + Clamp(target - current, -max_step, max_step);
}

/// Wraps into 0..length, negative values too.
inline float Repeat(float value, float length) {
  return Clamp(value - std::floor(value / length) * length, 0, length);
}

/// Goes from 0 to `length` and back as `value` grows.
inline float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, 2 * length) - length);
}

/// The shorter turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

inline float LerpAngle(float from, float to, float t) {
  return from + DeltaAngle(from, to) * Clamp01(t);
}

/// Equal to within a millionth of their size; against 0, only a true or denormal zero passes.
inline bool Approximately(float a, float b) {
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                    8 * std::numeric_limits<float>::denorm_min());
}

/// One step of a critically damped spring, for numbers and vectors. It closes most of the gap in
/// `smooth_time` seconds; the caller keeps `velocity` from step to step.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smooth_time, float seconds) {
  const float rate = 2 / std::max(smooth_time, 1e-4f);
  const float decay = std::exp(-rate * seconds);
  const T gap = current - target;
  const T drift = (velocity + gap * rate) * seconds;
  velocity = (velocity - drift * rate) * decay;
  return target + (gap + drift) * decay;
}

}  // namespace vandrel
