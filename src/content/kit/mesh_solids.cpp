// MeshBuilder's ready-made solids, every one a loft.

#include <algorithm>

#include "content/kit/mesh_builder.h"

namespace vandrel {
namespace {

/// A lathe profile from pole to pole: the lower half of one ball, then the upper half of another.
std::vector<Vec2> RoundEnds(float lower_radius, float upper_radius, float apart, int sides) {
  // Rounds to whole quarters, at least one, so that spokes fall exactly on the poles and the
  // equator: 12 sides give 3 steps to a quarter, and 6 give 2.
  const int quarter = std::max(1, (sides + 2) / 4);
  const Outline spokes = Circle(1, 4 * quarter);
  std::vector<Vec2> profile;
  for (int i = 0; i <= quarter; ++i) profile.push_back(spokes[i] * upper_radius + Vec2(0, apart));
  // Starts at the equator again, since each ball needs its own. The band between the two is the
  // straight side of a capsule; in a sphere it has no area and Shape::Add leaves it out.
  for (int i = quarter; i <= 2 * quarter; ++i) profile.push_back(spokes[i] * lower_radius);
  return profile;
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) {
  const Vec3 low = center - size / 2.0f, high = center + size / 2.0f;
  return Extrude(DrawnFrom::Front, Rectangle(Vec2(low), Vec2(high)), low.z, high.z);
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 center, Vec3 size, float bevel) {
  const Vec3 outer = size / 2.0f;
  // Held just under the smallest half size, so that no flat side shrinks away. For a size of (2,
  // 1, 1) a bevel of 1 is cut to 0.495.
  const Vec3 inner = outer - std::min(bevel, 0.99f * std::min({outer.x, outer.y, outer.z}));
  // With `inner` as the reach, the two points of each bevel coincide and the end is a plain
  // rectangle. It still has as many points as the wider sections, which Loft demands.
  const auto section = [&](Vec3 reach, float z) {
    const Outline right = {
        {inner.x, reach.y}, {reach.x, inner.y}, {reach.x, -inner.y}, {inner.x, -reach.y}};
    return SectionAt(Symmetric(right), center + Vec3(0, 0, z));
  };
  // Smoothed into its bevels, a flat side would look like a cushion.
  Push().Flat().Loft({section(inner, -outer.z), section(outer, -inner.z), section(outer, inner.z),
                      section(inner, outer.z)});
  return Pop();
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
  return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, Vec3 tip, float base_radius, float tip_radius,
                               int sides) {
  return Lathe(base, tip - base, {{base_radius, 0}, {tip_radius, Distance(base, tip)}}, sides);
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, float radius, int sides) {
  return Capsule(center, center, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
  // Move comes before Scale, so the radii stretch the ball and not its centre.
  return Push().Move(center).Scale(radii).Sphere(kZero, 1, sides).Pop();
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float from_radius, float to_radius,
                                  int sides) {
  return Lathe(from, to - from, RoundEnds(from_radius, to_radius, Distance(from, to), sides),
               sides);
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, Vec3 axis, float radius, float tube_radius, int sides,
                                int tube_sides) {
  std::vector<Vec2> profile = Moved(Circle(tube_radius, tube_sides), {radius, 0});
  // Repeating the first point makes the last section equal the first, which tells Loft to close a
  // ring without caps.
  profile.push_back(profile.front());
  return Lathe(center, axis, profile, sides);
}

MeshBuilder& MeshBuilder::Lathe(Vec3 origin, Vec3 axis, const std::vector<Vec2>& profile,
                                int sides) {
  Push().Move(origin);
  // An axis of zero has no direction to turn to. Sphere relies on this, as its capsule starts and
  // ends at the same point.
  if (axis != kZero) style_.Placement *= glm::mat4_cast(FromToRotation(kUp, axis));
  return Loft(TurnedSections(profile, sides)).Pop();
}

MeshBuilder& MeshBuilder::Extrude(DrawnFrom view, const Outline& outline, float from_depth,
                                  float to_depth) {
  Sections ends(2);
  for (const Vec2 point : outline) {
    ends[0].push_back(InSpace(view, point, from_depth));
    ends[1].push_back(InSpace(view, point, to_depth));
  }
  // Neither the order of the depths nor the way the outline runs matters here, because Loft turns
  // the solid if its volume is negative.
  return Loft(ends);
}

MeshBuilder& MeshBuilder::Tube(const Path& path, float radius, int sides) {
  return Loft(SweptSections(Circle(radius, sides), path));
}

}  // namespace vandrel
