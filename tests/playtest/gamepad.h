#pragma once

#include "platform/input.h"

namespace vandrel {

/// Holds an axis where the game reads `value`, its dead zone allowed for.
inline void Deflect(PadAxis axis, float value) {
  const float travel = Lerp(AxisBinding{}.DeadZone, 1, std::abs(value));
  Input::Post(PadAxisEvent{axis, value == 0 ? 0 : Sign(value) * travel});
}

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
