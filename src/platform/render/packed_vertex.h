#pragma once

#include <array>

#include "platform/geometry.h"

namespace vandrel {

/// A vertex as the graphics driver keeps it.
struct PackedVertex {
  PackedVertex(const Vertex& vertex) : Position(vertex.Position), Uv(vertex.Uv), Tint(vertex.Tint) {
    // Only its direction matters, so it is stretched to make full use of a byte.
    const Vec3 size = glm::abs(vertex.Normal);
    const Vec3 normal = vertex.Normal * (127 / std::max({size.x, size.y, size.z, 1e-9f}));
    for (int axis = 0; axis < 3; ++axis) {
      Normal[axis] = static_cast<int8_t>(normal[axis] + std::copysign(0.49f, normal[axis]));
    }
  }

  Vec3 Position;
  Vec2 Uv;
  PackedColor Tint;
  std::array<int8_t, 4> Normal{};
};

}  // namespace vandrel
