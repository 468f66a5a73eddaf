#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math.h"

namespace vandrel {

struct Vertex {
  Vec3 Position = kZero;
  Vec3 Normal = kUp;
  Vec2 Uv{0};  ///< (0, 0) is a picture's lower left corner
  PackedColor Tint;
};

/// Triangles as plain data, so any thread may build them. The front of the triangle a, b, c faces
/// along Cross(b - a, c - a): its corners run clockwise when it is seen from the front.
struct Mesh {
  std::vector<Vertex> Vertices;
  std::vector<uint32_t> Indices;  ///< three to a triangle

  size_t TriangleCount() const { return Indices.size() / 3; }

  Bounds MeasureBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : Vertices) bounds.Add(vertex.Position);
    return bounds;
  }
};

/// A finished mesh, shared by whatever draws it or collides with it.
using SharedMesh = std::shared_ptr<const Mesh>;

inline SharedMesh Share(Mesh mesh) {
  mesh.Vertices.shrink_to_fit();
  mesh.Indices.shrink_to_fit();
  return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace vandrel
