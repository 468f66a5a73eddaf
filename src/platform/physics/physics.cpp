/*
 * Answers queries about the space by turning engine vectors into a Bullet ray, asking the caster,
 * and turning the hit back. MakeRay, CurrentCaster and ToRayHit are the stages of a cast, and a
 * missing ray or hit ends as an empty result. The layer functions go straight to the space.
 */
#include "platform/physics/physics.h"

#include "platform/physics/space.h"

namespace vandrel {

using simulation::Space;
using simulation::ToBullet;
using simulation::ToVec3;

namespace {

simulation::Caster& CurrentCaster() {
  Space& space = Space::Get();
  // Each query gets its caster through here, so that none runs before Refresh.
  space.Refresh();
  return space.Casts;
}

std::optional<simulation::Ray> MakeRay(Vec3 origin, Vec3 direction, float length) {
  constexpr float kLongest = 1e5f;  // metres: beyond the world, for callers that give no limit
  // Written as a negation so that NaN is turned away too, along with a zero direction, which could
  // not be normalised.
  if (!(Length(direction) > 0 && length > 0)) return std::nullopt;
  // The length counts in metres whatever the size of direction: from the origin, (0, 0, 2) with
  // length 10 ends at z 10, not 20.
  return simulation::Ray{ToBullet(origin), ToBullet(direction).normalized(),
                         std::min(length, kLongest)};
}

std::optional<RayHit> ToRayHit(const std::optional<simulation::CastHit>& hit) {
  if (!hit) return std::nullopt;
  return RayHit{hit->Other->Source, ToVec3(hit->Point), ToVec3(hit->Normal),
                static_cast<float>(hit->Distance), hit->Uv};
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                       Triggers triggers) {
  const auto ray = MakeRay(origin, direction, length);
  return ray ? ToRayHit(CurrentCaster().Raycast(*ray, {layers, triggers})) : std::nullopt;
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
  // Equal ends give a direction and a length of 0, hence no hit.
  return Raycast(from, to - from, Distance(from, to), layers, triggers);
}

std::optional<RayHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float length,
                                          LayerMask layers, Triggers triggers) {
  const auto ray = MakeRay(origin, direction, length);
  return ray ? ToRayHit(CurrentCaster().SphereCast(*ray, radius, {layers, triggers}))
             : std::nullopt;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                              Triggers triggers) {
  return CurrentCaster().OverlapSphere(ToBullet(center), radius, {layers, triggers});
}

void Physics::IgnoreLayerCollision(int first, int second, bool ignore) {
  Space::Get().SetLayersMeet(first, second, !ignore);
}

bool Physics::LayersCollide(int first, int second) {
  return Space::Get().LayersMetBy(first) & MaskOf(second);
}

}  // namespace vandrel
