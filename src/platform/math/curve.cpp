/*
 * Works out one slope for each key up front, then runs a cubic between the two keys round x, so
 * that neighbouring pieces meet at the same slope.
 */
#include "platform/math/curve.h"

namespace vandrel {

Curve::Curve(std::vector<Vec2> keys) : keys_(std::move(keys)), slopes_(keys_.size()) {
  if (keys_.size() < 2) return;
  const auto chord = [&](size_t i) {
    return (keys_[i + 1].y - keys_[i].y) / (keys_[i + 1].x - keys_[i].x);
  };
  slopes_.front() = chord(0);
  slopes_.back() = chord(keys_.size() - 2);
  for (size_t i = 1; i + 1 < keys_.size(); ++i) {
    // The harmonic mean stays under twice the gentler chord, which rules out an overshoot.
    const float before = chord(i - 1), after = chord(i);
    // Chords of 1 and 3 give 1.5. At a peak, a trough or a level stretch the slope is 0, which
    // also avoids dividing by zero.
    slopes_[i] = before * after > 0 ? 2 * before * after / (before + after) : 0;
  }
}

float Curve::Evaluate(float x) const {
  if (keys_.empty()) return 0;
  if (x <= keys_.front().x) return keys_.front().y;
  if (x >= keys_.back().x) return keys_.back().y;

  size_t i = 0;
  while (i + 2 < keys_.size() && keys_[i + 1].x <= x) ++i;
  const Vec2 span = keys_[i + 1] - keys_[i];
  const float t = (x - keys_[i].x) / span.x;
  // Bends the straight line so that it leaves and arrives at the stored slopes; it is zero when
  // both equal the chord.
  const float bow =
      (slopes_[i] * span.x - span.y) * (1 - t) - (slopes_[i + 1] * span.x - span.y) * t;
  return keys_[i].y + t * (span.y + (1 - t) * bow);
}

}  // namespace vandrel
