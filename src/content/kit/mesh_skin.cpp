// How MeshBuilder turns rings and corners into shaded triangles.

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "content/kit/mesh_builder.h"

namespace vandrel {
namespace {

/// Points out of a polygon's front, and is twice its area long.
Vec3 AreaVector(const Path& corners) {
  // A fan from the first corner. Where the outline is dented some triangles count negatively, so
  // the sum still holds; fewer than three corners give zero.
  Vec3 sum(0);
  for (std::size_t i = 2; i < corners.size(); ++i) {
    sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  return sum;
}

/// Square metres; anything smaller is a ring shrunk to a point or a line.
constexpr float kNoArea = 1e-10f;

Outline Flattened(const Path& corners, Vec3 normal) {
  // A normal close to vertical would make the cross product with kUp nearly zero, and normalizing
  // it would give nonsense.
  const Vec3 hint = std::abs(normal.y) < 0.9f ? kUp : kRight;
  const Vec3 across = glm::normalize(Cross(hint, normal)), along = Cross(normal, across);
  Outline outline;
  for (const Vec3 corner : corners) {
    outline.emplace_back(Dot(corner - corners[0], across), Dot(corner - corners[0], along));
  }
  return outline;
}

std::vector<std::array<int, 3>> Split(const Path& corners, Vec3 normal) {
  if (corners.size() != 4) return Triangulate(Flattened(corners, normal));
  const auto turn_at = [&](int i) {
    return Cross(corners[(i + 1) % 4] - corners[i], corners[(i + 3) % 4] - corners[i]);
  };
  const auto is_convex = [&](int i) { return Dot(turn_at(i), normal) > 0; };
  // A twisted panel folds outward, as does its mirror image; a dented one is cut from its dent.
  const bool folds_outward = Dot(turn_at(1), corners[3] - corners[1]) <= 0;
  // Cutting from 0 to 2 is right when one of those corners is the dent, or when corner 3 lies
  // level with or behind the plane of the other three, since the cut is then a ridge. With corners
  // 0 to 2 of a unit square level and corner 3 lowered by 1, the product above is -1 and this cut
  // is taken.
  if (!is_convex(0) || !is_convex(2) || (is_convex(1) && is_convex(3) && folds_outward)) {
    return {{0, 1, 2}, {0, 2, 3}};
  }
  return {{1, 2, 3}, {1, 3, 0}};
}

float AngleAt(const Path& corners, std::size_t i) {
  const Vec3 a = corners[(i + corners.size() - 1) % corners.size()] - corners[i];
  const Vec3 b = corners[(i + 1) % corners.size()] - corners[i];
  return std::atan2(Length(Cross(a, b)), Dot(a, b));
}

float Fraction(std::size_t part, std::size_t whole) {
  return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

/// Polygons that shade together.
struct MeshBuilder::Shape {
  struct Face {
    Path Corners;
    std::vector<Vec2> Uvs;
    Color Paint;
    Vec3 Normal;
  };
  std::vector<Face> Faces;

  /// Leaves out repeated corners, and the whole face if it has no area.
  void Add(const Path& corners, const std::vector<Vec2>& uvs, Color paint) {
    const Vec3 area = AreaVector(corners);
    if (Length(area) < kNoArea) return;
    Face& face = Faces.emplace_back(Face{.Paint = paint, .Normal = glm::normalize(area)});
    for (std::size_t i = 0; i < corners.size(); ++i) {
      // Of a run of equal corners the last one stays, with its own texture coordinates. A panel
      // whose first two corners meet at a pole becomes a triangle this way, and AngleAt never sees
      // an edge without length.
      if (corners[i] == corners[(i + 1) % corners.size()]) continue;
      face.Corners.push_back(corners[i]);
      face.Uvs.push_back(i < uvs.size() ? uvs[i] : Vec2(0));
    }
  }

  /// Negative when the faces look inward.
  float Volume() const {
    // Sums pyramids from one corner of the shape to each face. AreaVector is twice the area and a
    // pyramid takes a third, hence the 6: in a unit cube the three faces away from that corner
    // give 2 each, which makes 1. Measuring from a corner and not from the origin keeps the
    // numbers small.
    float sum = 0;
    for (const Face& face : Faces) {
      sum += Dot(face.Corners[0] - Faces[0].Corners[0], AreaVector(face.Corners));
    }
    return sum / 6;
  }

  void TurnInsideOut() {
    for (Face& face : Faces) {
      std::ranges::reverse(face.Corners);
      std::ranges::reverse(face.Uvs);
      face.Normal = -face.Normal;
    }
  }
};

// Works in two passes: the first gathers the faces that meet at each point, the second blends
// their normals for each corner. Points must match exactly, and just within this shape, so two
// shapes that touch keep a hard edge between them.
MeshBuilder& MeshBuilder::Add(const Shape& shape) {
  struct Neighbour {
    Vec3 Normal;
    float Angle;
  };
  const auto key = [](Vec3 point) { return std::array{point.x, point.y, point.z}; };
  std::map<std::array<float, 3>, std::vector<Neighbour>> meeting_at;
  for (const Shape::Face& face : shape.Faces) {
    for (std::size_t i = 0; i < face.Corners.size(); ++i) {
      meeting_at[key(face.Corners[i])].push_back({face.Normal, AngleAt(face.Corners, i)});
    }
  }

  // The small allowance lets faces in one plane still count as alike when the crease is 0. At the
  // usual 50 degrees the bound is about 0.64: neighbours on a 12-sided cylinder, 30 degrees apart,
  // score 0.87 and blend, while the sides of a box score 0 and stay sharp.
  const float least_likeness = std::cos(Radians(style_.CreaseDegrees)) - 1e-5f;
  const auto vertex = [&](const Shape::Face& face, int corner) {
    Vec3 sum(0);
    for (const auto [normal, angle] : meeting_at[key(face.Corners[corner])]) {
      // Weighted by angle, so that a flat side cut into several faces at this point pulls no
      // harder than one left whole.
      if (Dot(normal, face.Normal) >= least_likeness) sum += angle * normal;
    }
    // The sum is not of unit length; Place normalizes it. Where the normals cancel out, the face's
    // own is used.
    return Vertex{.Position = face.Corners[corner],
                  .Normal = Length(sum) > 1e-4f ? sum : face.Normal,
                  .Uv = face.Uvs[corner],
                  .Tint = face.Paint};
  };

  std::vector<Triangle> triangles;
  for (const Shape::Face& face : shape.Faces) {
    for (const auto [a, b, c] : Split(face.Corners, face.Normal)) {
      triangles.push_back({vertex(face, a), vertex(face, b), vertex(face, c)});
    }
  }
  return Place(std::move(triangles));
}

MeshBuilder& MeshBuilder::Loft(const Sections& sections, const LoftOptions& options) {
  const std::size_t sides = sections.empty() ? 0 : sections[0].size();
  if (sections.size() < 2 || sides < 3 ||
      std::ranges::any_of(sections, [&](const Path& ring) { return ring.size() != sides; })) {
    throw std::invalid_argument("A loft needs two or more sections of equally many points");
  }

  Shape shape;
  const std::size_t bands = sections.size() - 1;
  for (std::size_t band = 0; band < bands; ++band) {
    for (std::size_t side = 0; side < sides; ++side) {
      const std::size_t next = (side + 1) % sides;
      const Path corners = {sections[band][side], sections[band][next], sections[band + 1][next],
                            sections[band + 1][side]};
      const LoftPanel panel{static_cast<int>(band), static_cast<int>(side),
                            (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0f};
      shape.Add(corners,
                Rectangle({Fraction(side, sides), Fraction(band, bands)},
                          {Fraction(side + 1, sides), Fraction(band + 1, bands)}),
                options.Paint ? options.Paint(panel).value_or(style_.Paint) : style_.Paint);
    }
  }

  // Even an open loft is capped for a moment, since only a solid has an inside.
  const std::size_t panels = shape.Faces.size();
  if (sections.front() != sections.back()) {
    // The first cap runs backwards so that both caps face the same way, out or in, as the panels
    // do. Volume can then judge them all together.
    shape.Add({sections.front().rbegin(), sections.front().rend()}, {}, style_.Paint);
    shape.Add(sections.back(), {}, style_.Paint);
  }
  if (shape.Volume() < 0) shape.TurnInsideOut();
  // The caps were added last and turning keeps the order of the faces, so this drops the caps and
  // nothing else.
  if (!options.Capped) shape.Faces.resize(panels);
  return Add(shape);
}

MeshBuilder& MeshBuilder::Polygon(const Path& corners) {
  Shape shape;
  shape.Add(corners, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, style_.Paint);
  return Add(shape);
}

MeshBuilder& MeshBuilder::Ribbon(const Path& path, float width, Vec3 up) {
  // Laid out on the level, so that a climbing bend does not bank it.
  up = glm::normalize(up);
  const auto rightward = [&](std::size_t edge) {
    const Vec3 right = Cross(up, path[edge + 1] - path[edge]);
    if (right == kZero) throw std::invalid_argument("A ribbon's path must keep moving sideways");
    return glm::normalize(right);
  };
  const auto half_width = [&](std::size_t i) {
    const Vec3 in = rightward(i == 0 ? 0 : i - 1), out = rightward(std::min(i, path.size() - 2));
    // Lengthens the corner so that both stretches keep their width. On a straight path this is
    // half the width; at a right angle it is 1.41 times that. The floor of 0.25 takes over in
    // turns sharper than about 139 degrees and holds the spike to less than 2.9 half widths.
    return (in + out) * (width / 2 / std::max(0.25f, 1 + Dot(in, out)));
  };

  Shape shape;
  float from = 0;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec3 a = half_width(i), b = half_width(i + 1);
    // Carried on from one stretch to the next, so the texture does not jump at a bend: 6 long and
    // 2 wide adds 3.
    const float to = from + Distance(path[i], path[i + 1]) / width;
    shape.Add({path[i] - a, path[i + 1] - b, path[i + 1] + b, path[i] + a},
              {{0, from}, {0, to}, {1, to}, {1, from}}, style_.Paint);
    from = to;
  }
  return Add(shape);
}

}  // namespace vandrel
