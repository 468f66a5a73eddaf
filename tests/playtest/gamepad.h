#pragma once

#include "playtest/pilot_hands.h"

namespace vandrel {

/// The input that `curve` shapes into `output`.
inline float Unshaped(const Curve& curve, float output) {
  float low = 0, high = 1;
  for (int i = 0; i < 14; ++i) {
    const float middle = (low + high) / 2;
    (curve.Evaluate(middle) < std::abs(output) ? low : high) = middle;
  }
  return output == 0 ? 0 : Sign(output) * high;
}

}  // namespace vandrel
