/*
 * Declares the shape queries, the filter that chooses what they may meet, and the scratch buffers
 * that make even a plain question change the Caster.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/physics/broadphase.h"
#include "platform/physics/physics.h"

namespace vandrel::simulation {

struct CastFilter {
  LayerMask Layers;
  Triggers OnTriggers;
  // Fixtures carried by this body are passed over; null leaves nothing out.
  const Body* Skipped = nullptr;

  bool Accepts(const Fixture& fixture) const;
};

struct CastHit : ShapeHit {
  Fixture* Other;
};

/// Asks where shapes meet the fixtures of a broadphase.
class Caster {
 public:
  explicit Caster(const Broadphase& broadphase) : broadphase_(broadphase) {}

  std::optional<CastHit> Raycast(const Ray& ray, const CastFilter& filter);
  std::optional<CastHit> SphereCast(const Ray& ray, double radius, const CastFilter& filter);
  std::vector<Collider*> OverlapSphere(const btVector3& center, double radius,
                                       const CastFilter& filter);

  /// `bounds` are those of the piece where it is.
  bool Overlaps(const Piece& piece, const Volume& bounds, const Fixture& other);
  std::optional<SurfacePoint> Sweep(const Piece& piece, const Volume& bounds, const Path& path,
                                    const Fixture& other, const SweepRule& rule = {});

 private:
  template <class Cast>
  std::optional<CastHit> NearestHit(const Ray& ray, double radius, const CastFilter& filter,
                                    const Cast& cast);

  // Held by reference, so the broadphase must outlive the caster.
  const Broadphase& broadphase_;
  // The queries walk this list while Overlaps and Sweep refill pieces_ for each entry, so those
  // two must leave this one alone.
  std::vector<Fixture*> found_;
  std::vector<Piece> pieces_;
};

}  // namespace vandrel::simulation
