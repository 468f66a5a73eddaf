/*
 * Answers where a body's skin lies, so that fittings can be set against it, and lofts bumpers that
 * follow it. The rings are worked out once, in the constructor, so arches must be cut before then
 * and later changes to the body are not seen. Points go in and come out in the vehicle's space;
 * the body's own offset is taken off before the rings are searched and put back afterwards.
 */
#include "content/vehicles/body_skin.h"

namespace vandrel {
namespace {

/// Across a bumper, in metres: rounded above and tucked in below.
const Outline kBumperSection{{-0.06f, -0.05f}, {-0.06f, 0.05f}, {0, 0.08f},
                             {0.06f, 0.05f},   {0.06f, -0.05f}, {0, -0.07f}};

}  // namespace

BodySkin::BodySkin(const BodyShape& body) : at_(body.At), rings_(body.Rings()) {}

Vec3 BodySkin::Side(float z, float y) const { return at_ + OnSkin(rings_, {z - at_.z, y - at_.y}); }

Vec3 BodySkin::End(Vec2 point, bool front) const {
  constexpr float kReach = 0.3f;  ///< metres from the end that it looks
  const Vec2 local = point - Vec2(at_);
  const float end = front ? rings_.front()[0].z : rings_.back()[0].z;
  const auto skin = [&](float back) {
    return OnSkin(rings_, {front ? end - back : end + back, local.y});
  };
  Vec3 outer = skin(0);
  // Steps inward from the end until the skin is wide enough, then blends the last two samples. For
  // x = 0.5, widths of 0.46 at 0.04 and 0.54 at 0.06 give a depth of 0.05.
  for (float back = 0.02f; back <= kReach && outer.x < local.x; back += 0.02f) {
    const Vec3 inner = skin(back);
    if (inner.x >= local.x) {
      return at_ + Vec3(local, Lerp(outer.z, inner.z, InverseLerp(outer.x, inner.x, local.x)));
    }
    outer = inner;
  }
  // If the skin stays too narrow within kReach, the last sample stands in and its x falls short of
  // the one asked for. If the end was wide enough at once, the point lies on the end's plane.
  return at_ + (outer.x < local.x ? outer : Vec3(local, outer.z));
}

MeshBuilder BodySkin::Bumper(bool front, float y, float reach, Color paint) const {
  constexpr float kSunk = 0.025f;  ///< metres of its middle that lie inside the skin
  const float inward = front ? -1 : 1, end = front ? Nose() : Tail();
  const float corner = Side(end, y).x - 0.06f;
  Path path{{0.02f, y, end + inward * kSunk}, {corner, y, end + inward * kSunk}};
  for (const float back : {0.05f, 0.12f, 0.22f, 0.34f, 0.5f}) {
    // The distances rise, so the first one past `reach` ends the wrap: 0.3 uses 0.05, 0.12 and
    // 0.22.
    if (back > reach) break;
    const float z = end + inward * back;
    path.push_back({Side(z, y).x - kSunk, y, z});
  }
  MeshBuilder mesh;
  mesh.Paint(paint).Loft(SweptSections(kBumperSection, path));
  return mesh;
}

}  // namespace vandrel
