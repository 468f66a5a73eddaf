#pragma once

#include "platform/math/vector.h"

namespace vandrel {

/// A box along the axes. It starts empty and grows round what is added.
struct Bounds {
  Vec3 Min{kInfinity};
  Vec3 Max{-kInfinity};

  bool IsEmpty() const { return Min.x > Max.x; }
  Vec3 Center() const { return (Min + Max) * 0.5f; }
  Vec3 Size() const { return Max - Min; }

  void Add(Vec3 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
  }
  void Add(const Bounds& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
  }
};

/// A rectangle along the axes, from its lower left corner to its upper right.
struct Rect {
  Vec2 Min{0};
  Vec2 Max{0};

  Vec2 Center() const { return (Min + Max) * 0.5f; }
  Vec2 Size() const { return Max - Min; }
  bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }

  bool operator==(const Rect&) const = default;
};

}  // namespace vandrel
