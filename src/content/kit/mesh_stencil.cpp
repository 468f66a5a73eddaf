// How MeshBuilder cuts a painted outline into faces without opening cracks between them.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "content/kit/mesh_builder.h"

namespace vandrel {
namespace {

using Triangle = std::array<Vertex, 3>;

/// Metres within which a corner counts as lying on a cut.
constexpr float kOnCut = 2e-4f;

/// One bound of the painted region.
struct Wall {
  Vec4 Plane;

  /// Positive on the painted side.
  float Depth(Vec3 point) const { return glm::dot(Plane, Vec4(point, 1)); }

  bool Divides(Vec3 a, Vec3 b) const {
    const float first = Depth(a), second = Depth(b);
    return std::min(first, second) < -kOnCut && std::max(first, second) > kOnCut;
  }

  float Crossing(Vec3 from, Vec3 to) const { return Depth(from) / (Depth(from) - Depth(to)); }
};

/// Whether some of the triangle lies inside every wall. `left` and `kept` hold the corners as the
/// walls clip them: the caller keeps them, so that a stencil of many triangles allocates them once.
bool Reaches(const Triangle& triangle, const std::vector<Wall>& walls, Path& left, Path& kept) {
  left.assign({triangle[0].Position, triangle[1].Position, triangle[2].Position});
  for (const Wall& wall : walls) {
    if (std::ranges::all_of(left, [&](Vec3 p) { return wall.Depth(p) <= kOnCut; })) return false;
    kept.clear();
    for (std::size_t i = 0; i < left.size(); ++i) {
      const Vec3 a = left[i], b = left[(i + 1) % left.size()];
      if (wall.Depth(a) >= -kOnCut) kept.push_back(a);
      if (wall.Divides(a, b)) kept.push_back(glm::mix(a, b, wall.Crossing(a, b)));
    }
    std::swap(left, kept);
  }
  return true;
}

/// The same for the faces on both sides of an edge.
std::array<float, 6> EdgeKey(Vec3 a, Vec3 b) {
  return std::min(std::array{a.x, a.y, a.z, b.x, b.y, b.z},
                  std::array{b.x, b.y, b.z, a.x, a.y, a.z});
}

/// Cuts the triangles that reach into the region, and their neighbours at the same points.
void Cut(std::vector<Triangle>& triangles, const Wall& wall, const std::vector<Wall>& region) {
  std::map<std::array<float, 6>, Vec3> cuts;
  Path left, kept;
  for (const Triangle& triangle : triangles) {
    std::optional<bool> reaches;  // worked out for the first edge that the wall divides
    for (int i = 0; i < 3; ++i) {
      const Vec3 a = triangle[i].Position, b = triangle[(i + 1) % 3].Position;
      if (!wall.Divides(a, b)) continue;
      if (!reaches) reaches = Reaches(triangle, region, left, kept);
      if (*reaches) cuts.emplace(EdgeKey(a, b), glm::mix(a, b, wall.Crossing(a, b)));
    }
  }

  const auto halve = [&](std::size_t index) {
    for (int i = 0; i < 3; ++i) {
      const Vertex a = triangles[index][i], b = triangles[index][(i + 1) % 3];
      if (!wall.Divides(a.Position, b.Position)) continue;
      const auto cut = cuts.find(EdgeKey(a.Position, b.Position));
      if (cut == cuts.end()) continue;
      const float t = wall.Crossing(a.Position, b.Position);
      const Vertex middle{.Position = cut->second,
                          .Normal = glm::normalize(glm::mix(a.Normal, b.Normal, t)),
                          .Uv = glm::mix(a.Uv, b.Uv, t),
                          .Tint = Lerp(a.Tint.Unpacked(), b.Tint.Unpacked(), t)};
      triangles.push_back({middle, b, triangles[index][(i + 2) % 3]});
      triangles[index][(i + 1) % 3] = middle;
      return true;
    }
    return false;
  };
  for (std::size_t index = 0; index < triangles.size();) {
    if (!halve(index)) ++index;
  }
}

/// From each edge of an anticlockwise outline towards its inside.
Vec2 Inward(const Outline& outline, std::size_t edge) {
  const Vec2 along = outline[(edge + 1) % outline.size()] - outline[edge];
  return {-along.y, along.x};
}

bool IsConvex(const Outline& anticlockwise) {
  for (std::size_t i = 0; i < anticlockwise.size(); ++i) {
    const Vec2 onward = anticlockwise[(i + 2) % anticlockwise.size()] - anticlockwise[i];
    if (Dot(Inward(anticlockwise, i), onward) < -1e-7f) return false;
  }
  return true;
}

}  // namespace

MeshBuilder& MeshBuilder::Stencil(DrawnFrom view, const Outline& outline, float from_depth,
                                  float to_depth) {
  Outline shape = outline;
  if (SignedArea(shape) == 0) return *this;
  if (SignedArea(shape) < 0) std::ranges::reverse(shape);
  if (!IsConvex(shape)) {
    for (const auto [a, b, c] : Triangulate(shape)) {
      Stencil(view, {shape[a], shape[b], shape[c]}, from_depth, to_depth);
    }
    return *this;
  }

  const Mat4 for_planes = glm::transpose(glm::inverse(style_.Placement));
  std::vector<Wall> region;
  const auto add_wall = [&](Vec3 inward, Vec3 point) {
    if (inward == kZero) return;
    const Vec4 plane = for_planes * Vec4(inward, -Dot(inward, point));
    region.push_back({plane / Length(Vec3(plane))});
  };
  for (std::size_t i = 0; i < shape.size(); ++i) {
    add_wall(InSpace(view, Inward(shape, i), 0), InSpace(view, shape[i], 0));
  }
  const Vec3 deeper = InSpace(view, Vec2(0), 1);
  add_wall(deeper, deeper * std::min(from_depth, to_depth));
  add_wall(-deeper, deeper * std::max(from_depth, to_depth));

  for (const Wall& wall : region) Cut(triangles_, wall, region);
  for (Triangle& triangle : triangles_) {
    const Vec3 center = (triangle[0].Position + triangle[1].Position + triangle[2].Position) / 3.0f;
    if (std::ranges::all_of(region, [&](const Wall& wall) { return wall.Depth(center) > 0; })) {
      for (Vertex& vertex : triangle) vertex.Tint = style_.Paint;
    }
  }
  return *this;
}

}  // namespace vandrel
