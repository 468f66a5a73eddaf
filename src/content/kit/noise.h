#pragma once

#include <cstdint>

#include "platform/math.h"

namespace vandrel {

/// Layers of noise, each twice as fine as the one before.
struct Octaves {
  int Count = 4;
  float Gain = 0.5f;  ///< a layer's strength against the one before
};

/// Smooth randomness with features about one unit wide. It holds no tables, so it is free to copy
/// and safe to sample from many threads.
class Noise {
 public:
  /// With a `period`, everything two-dimensional repeats after that many units along both axes.
  explicit Noise(std::uint32_t seed, int period = 0) : seed_(seed), period_(period) {}

  /// 0..1, unrelated from one cell to the next: for scattering trees and colouring fields.
  float White(int x, int y) const;

  /// -1..1, blotchy.
  float Value(Vec2 point) const;

  /// -1..1, rolling, and 0 at whole coordinates.
  float Gradient(Vec2 point) const;
  float Gradient(Vec3 point) const;

  /// -1..1 and mostly within half of that: hills, clouds, grain.
  float Fractal(Vec2 point, Octaves octaves = {}) const;

  /// 0..1, with sharp crests and smooth valleys: mountain ranges.
  float Ridged(Vec2 point, Octaves octaves = {}) const;

 private:
  struct Corners;
  Corners CornersAround(Vec2 point) const;
  int Wrap(int cell) const;
  /// Steps this noise and `point` on to the next octave.
  void Refine(Vec2& point);

  std::uint32_t seed_;
  int period_;
};

}  // namespace vandrel
