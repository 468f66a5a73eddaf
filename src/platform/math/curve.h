#pragma once

#include <initializer_list>
#include <vector>

#include "platform/math/vector.h"

namespace vandrel {

/// A smooth line through key points (x in, y out). It never overshoots a key, and it is flat
/// before the first and after the last. Two keys give a straight line; none gives 0.
class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<Vec2> keys) : Curve(std::vector<Vec2>(keys)) {}

  /// The keys must rise strictly in x.
  explicit Curve(std::vector<Vec2> keys);

  float Evaluate(float x) const;
  const std::vector<Vec2>& Keys() const { return keys_; }

 private:
  std::vector<Vec2> keys_;
  std::vector<float> slopes_;
};

}  // namespace vandrel
