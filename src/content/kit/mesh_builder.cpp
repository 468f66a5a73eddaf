/*
 * Keeps the style that later shapes take on, and turns the gathered triangles into an indexed
 * mesh. Style calls touch style_ alone, so what has been added stays as it is. New geometry goes
 * through Place, which applies the present placement and stores the result in triangles_, where
 * Tint recolours it and Build reads it.
 */
#include "content/kit/mesh_builder.h"

#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

namespace vandrel {

MeshBuilder& MeshBuilder::Paint(Color color) {
  style_.Paint = color;
  return *this;
}

MeshBuilder& MeshBuilder::Smooth(float crease_degrees) {
  style_.CreaseDegrees = crease_degrees;
  return *this;
}

MeshBuilder& MeshBuilder::Move(Vec3 offset) {
  // Multiplies on the right, so the latest call acts on a point first. Move by 1 and then Scale by
  // 2 takes x = 1 to 3; the other order takes it to 4.
  style_.Placement = glm::translate(style_.Placement, offset);
  return *this;
}

MeshBuilder& MeshBuilder::Turn(Vec3 euler_degrees) {
  style_.Placement *= glm::mat4_cast(FromEuler(euler_degrees));
  return *this;
}

MeshBuilder& MeshBuilder::Scale(Vec3 factors) {
  style_.Placement = glm::scale(style_.Placement, factors);
  return *this;
}

MeshBuilder& MeshBuilder::Push() {
  pushed_.push_back(style_);
  return *this;
}

MeshBuilder& MeshBuilder::Pop() {
  if (pushed_.empty()) throw std::logic_error("MeshBuilder: a Pop without a Push");
  style_ = pushed_.back();
  pushed_.pop_back();
  return *this;
}

MeshBuilder& MeshBuilder::BothSides(const std::function<void()>& add) {
  for (const float side : {1.0f, -1.0f}) {
    Push().Scale({side, 1, 1});
    add();
    Pop();
  }
  return *this;
}

// Place takes its list by value, so a builder can even append itself: the copy is made before
// triangles_ grows.
MeshBuilder& MeshBuilder::Append(const MeshBuilder& other) { return Place(other.triangles_); }

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
  std::vector<Triangle> triangles(mesh.Indices.size() / 3);
  for (std::size_t i = 0; i < 3 * triangles.size(); ++i) {
    triangles[i / 3][i % 3] = mesh.Vertices[mesh.Indices[i]];
  }
  return Place(std::move(triangles));
}

MeshBuilder& MeshBuilder::Place(std::vector<Triangle> triangles) {
  const glm::mat3 linear(style_.Placement);
  // Keeps normals upright on their faces under uneven scaling. It needs an inverse, so no Scale
  // factor may be zero.
  const glm::mat3 for_normals = glm::transpose(glm::inverse(linear));
  const bool mirrored = glm::determinant(linear) < 0;
  for (Triangle& triangle : triangles) {
    for (Vertex& vertex : triangle) {
      vertex.Position = Vec3(style_.Placement * Vec4(vertex.Position, 1));
      vertex.Normal = glm::normalize(for_normals * vertex.Normal);
    }
    // Mirroring reverses the way the corners run, which would turn the face inside out. BothSides
    // depends on this swap.
    if (mirrored) std::swap(triangle[1], triangle[2]);
    triangles_.push_back(triangle);
  }
  return *this;
}

MeshBuilder& MeshBuilder::Tint(const std::function<Color(Vec3, Vec3, Color)>& tint) {
  for (Triangle& triangle : triangles_) {
    for (Vertex& vertex : triangle)
      vertex.Tint = tint(vertex.Position, vertex.Normal, vertex.Tint.Unpacked());
  }
  return *this;
}

Mesh MeshBuilder::Build() const {
  Mesh mesh;
  std::unordered_map<std::string_view, std::uint32_t> index_of_bytes(2 * triangles_.size());
  for (const Triangle& triangle : triangles_) {
    for (const Vertex& vertex : triangle) {
      // The key looks straight into triangles_, which does not change during Build. Vertices merge
      // only when all their bytes agree, so a crease or a change of colour keeps them apart.
      const std::string_view bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
      const auto [entry, is_new] = index_of_bytes.try_emplace(bytes, mesh.Vertices.size());
      if (is_new) mesh.Vertices.push_back(vertex);
      mesh.Indices.push_back(entry->second);
    }
  }
  return mesh;
}

Vec3 MeshBuilder::InSpace(DrawnFrom view, Vec2 point, float depth) {
  if (view == DrawnFrom::Side) return {depth, point.y, point.x};
  if (view == DrawnFrom::Above) return {point.x, depth, point.y};
  return {point, depth};
}

}  // namespace vandrel
