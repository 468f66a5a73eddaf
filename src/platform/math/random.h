#pragma once

#include <cstdint>
#include <iterator>

#include "platform/math/vector.h"

namespace vandrel {

/// A stream of random numbers that is the same on every machine for the same seed.
///
/// Rules draw from GameRandom(). Content and purely visual effects keep streams of their own, so
/// that whether a frame is drawn never changes what happens in the game.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Bits() {
    uint64_t mixed = state_ += 0x9e3779b97f4a7c15;  // SplitMix64
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
  }

  /// In [0, 1).
  float Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }
  float Between(float low, float high) { return low + (high - low) * Value(); }
  bool Chance(float probability) { return Value() < probability; }

  /// In [0, count); 0 when there is nothing to choose from.
  int Below(int count) { return count > 0 ? static_cast<int>(Bits() % count) : 0; }

  template <class List>
  const auto& Pick(const List& list) {
    return list[Below(static_cast<int>(std::size(list)))];
  }

  Vec2 InCircle() { return InBall<2>(); }
  Vec3 InSphere() { return InBall<3>(); }
  Vec3 Direction() { return Normalized(InSphere()); }

 private:
  template <int N>
  glm::vec<N, float> InBall() {
    glm::vec<N, float> point;
    do {
      for (int axis = 0; axis < N; ++axis) point[axis] = Between(-1, 1);
    } while (glm::dot(point, point) > 1);
    return point;
  }

  uint64_t state_;
};

}  // namespace vandrel
