/*
 * Answers rays, swept spheres and overlap tests in two passes: the broadphase lists candidates by
 * their bounds, then each one that passes the filter is tested against its real shape. The two
 * casts share NearestHit and differ only in the exact test they hand to it. Sphere queries go on
 * to the pairwise tests, which gather just the other shape's pieces near the sphere. Both buffers
 * are refilled by later queries, so one Caster must not serve two queries at once.
 */
#include "platform/physics/caster.h"

#include <algorithm>

namespace vandrel::simulation {

bool CastFilter::Accepts(const Fixture& fixture) const {
  // Scenery has a null carrier, so with no body to skip the comparison must be left out, or all
  // scenery would match the null and be refused.
  return (Layers & MaskOf(fixture.Layer())) && (fixture.IsSolid() || OnTriggers == Triggers::Hit) &&
         (!Skipped || fixture.Carrier != Skipped);
}

template <class Cast>
std::optional<CastHit> Caster::NearestHit(const Ray& ray, double radius, const CastFilter& filter,
                                          const Cast& cast) {
  std::optional<CastHit> nearest;
  broadphase_.FindAlongRay(ray, radius, found_);
  for (Fixture* fixture : found_) {
    if (!filter.Accepts(*fixture)) continue;
    const auto hit = cast(*fixture);
    // The comparison is strict and the broadphase lists fixtures in order of id, so of two equally
    // near hits the one with the lower id is kept.
    if (hit && (!nearest || hit->Distance < nearest->Distance)) nearest = CastHit{{*hit}, fixture};
  }
  return nearest;
}

std::optional<CastHit> Caster::Raycast(const Ray& ray, const CastFilter& filter) {
  return NearestHit(ray, 0, filter,
                    [&](const Fixture& fixture) { return fixture.Geometry->Raycast(ray); });
}

std::optional<CastHit> Caster::SphereCast(const Ray& ray, double radius, const CastFilter& filter) {
  const Convex sphere{.Points = {ray.Origin}, .Radius = radius};
  return NearestHit(ray, radius, filter, [&](const Fixture& fixture) {
    return Sweep(Piece(sphere), Volume::FromCR(ray.Origin, radius),
                 {kZeroVector, ray.Direction * ray.Length}, fixture);
  });
}

std::vector<Collider*> Caster::OverlapSphere(const btVector3& center, double radius,
                                             const CastFilter& filter) {
  const Convex sphere{.Points = {center}, .Radius = radius};
  const Volume bounds = Volume::FromCR(center, radius);
  std::vector<Collider*> colliders;
  broadphase_.FindInVolume(bounds, Broadphase::Among::All, found_);
  for (Fixture* fixture : found_) {
    if (filter.Accepts(*fixture) && Overlaps(Piece(sphere), bounds, *fixture)) {
      colliders.push_back(&fixture->Source);
    }
  }
  return colliders;
}

bool Caster::Overlaps(const Piece& piece, const Volume& bounds, const Fixture& other) {
  if (!Intersect(bounds, other.Bounds)) return false;
  pieces_.clear();
  other.Geometry->Gather(bounds, pieces_);
  return std::ranges::any_of(pieces_, [&](const Piece& part) { return Overlap(piece, part); });
}

std::optional<SurfacePoint> Caster::Sweep(const Piece& piece, const Volume& bounds,
                                          const Path& path, const Fixture& other,
                                          const SweepRule& rule) {
  // The bounds are first shifted to the start of the path, then stretched along the motion: bounds
  // from 0 to 1 on an axis, with an offset of 2 and a motion of 3, cover 2 to 6.
  const Volume covered =
      Swept(Volume::FromCE(bounds.Center() + path.Offset, bounds.Extents()), path.Motion);
  if (!Intersect(covered, other.Bounds)) return std::nullopt;
  pieces_.clear();
  other.Geometry->Gather(covered, pieces_);

  std::optional<SurfacePoint> first;
  for (const Piece& part : pieces_) {
    const auto hit = simulation::Sweep(piece, path, part, rule);
    if (hit && (!first || hit->Distance < first->Distance)) first = hit;
  }
  return first;
}

}  // namespace vandrel::simulation
