#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/shape.h"

namespace vandrel::simulation {

class Body;

/// The simulation's side of a collider.
class Fixture {
 public:
  explicit Fixture(Collider& source) : Source(source) {}

  static Fixture& Of(const Collider& collider) { return *collider.fixture_; }

  /// Takes up the collider's present body, scale and place on that body.
  void Refresh();
  void LeaveBody();

  /// Puts the shape where its body, or for scenery the world's origin, stands.
  void Place(const btTransform& base);

  bool IsSolid() const { return !Source.IsTrigger(); }
  bool IsDynamic() const;
  int Layer() const { return Source.Owner().Layer(); }
  btVector3 SizeOnBody() const { return Transformed(local_bounds_, offset_).Lengths(); }
  btVector3 MiddleOnBody() const { return offset_ * local_middle_; }

  Collider& Source;
  uint64_t Id = 0;  ///< counts up as colliders are enabled; orders everything that is iterated
  Body* Carrier = nullptr;  ///< null for scenery
  std::unique_ptr<Shape> Geometry;
  Volume Bounds;  ///< in the world
  std::vector<Ref<Collider>> Ignored;

  bool NeedsShape = true;
  bool IsStale = false;    ///< waiting for Refresh
  bool IsStirred = false;  ///< waiting to look for triggers

  // The last steps in which it looked for each. A pair that such a search misses has ended.
  int64_t SoughtContactsAt = -1;
  int64_t SoughtOverlapsAt = -1;

  btDbvt* Tree = nullptr;
  btDbvtNode* Leaf = nullptr;

 private:
  void JoinBody(Body* body);

  btTransform offset_ = btTransform::getIdentity();
  Volume local_bounds_;
  btVector3 local_middle_ = kZeroVector;
  Vec3 scale_{1};
};

}  // namespace vandrel::simulation
