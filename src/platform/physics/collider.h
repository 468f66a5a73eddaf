#pragma once

#include <memory>

#include "platform/scene.h"

namespace vandrel {

class HeightField;
class RigidBody;
struct Mesh;

namespace simulation {
class Fixture;
class Shape;
}  // namespace simulation

/// A solid shape or a trigger volume. It belongs to the nearest rigid body on or above its object,
/// and is scenery when there is none. It follows its object's place and scale.
///
/// Collisions are reported to the body's object (for scenery, the collider's own). Triggers are
/// reported on both sides, to the collider's object and to its body's; one side must have a body.
class Collider : public Component {
 public:
  float Friction = 0.6f;  ///< two surfaces rub with the geometric mean of theirs
  float Bounce = 0;       ///< share of the closing speed given back; the livelier surface counts

  Collider();
  ~Collider() override;

  /// Those of its own object, whatever its body's are.
  int Layer() const { return Owner().Layer(); }
  const std::string& Tag() const { return Owner().Tag(); }

  bool IsTrigger() const { return is_trigger_; }

  /// Whatever was touching the collider meets it afresh, without an exit.
  void SetTrigger(bool is_trigger);

  RigidBody* AttachedBody() const;

  /// Makes this one pair pass through each other unreported, or meet again.
  void Ignore(Collider& other, bool ignore = true);

  /// Takes up changes to the shape's fields. Those made before the first step or cast that
  /// follows enabling need no call.
  void Reshape();

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved(const Object& changed) override;
  void OnReparented(const Object& changed) override;
  void OnLayerChanged() override;

 private:
  friend class simulation::Fixture;

  virtual std::unique_ptr<simulation::Shape> MakeShape(Vec3 scale) const = 0;

  bool is_trigger_ = false;
  std::unique_ptr<simulation::Fixture> fixture_;
};

class BoxCollider final : public Collider {
 public:
  Vec3 Center{0, 0, 0};
  Vec3 Size{1, 1, 1};

 private:
  std::unique_ptr<simulation::Shape> MakeShape(Vec3 scale) const override;
};

/// It stays round under an uneven scale, taking the largest.
class SphereCollider final : public Collider {
 public:
  Vec3 Center{0, 0, 0};
  float Radius = 0.5f;

 private:
  std::unique_ptr<simulation::Shape> MakeShape(Vec3 scale) const override;
};

class CapsuleCollider final : public Collider {
 public:
  Vec3 Center{0, 0, 0};
  Vec3 Axis{0, 1, 0};
  float Radius = 0.5f;
  float Height = 2;  ///< from tip to tip

 private:
  std::unique_ptr<simulation::Shape> MakeShape(Vec3 scale) const override;
};

/// The tightest convex shape around some points. A few dozen are plenty.
class HullCollider final : public Collider {
 public:
  std::vector<Vec3> Points;

 private:
  std::unique_ptr<simulation::Shape> MakeShape(Vec3 scale) const override;
};

/// The triangles of a mesh, solid from both sides, for scenery and kinematic bodies.
class MeshCollider final : public Collider {
 public:
  std::shared_ptr<const Mesh> Geometry;

 private:
  std::unique_ptr<simulation::Shape> MakeShape(Vec3 scale) const override;
};

/// The ground. Sample (0, 0) of the field stands at the object's position; scale is ignored.
class TerrainCollider final : public Collider {
 public:
  std::shared_ptr<const HeightField> Field;

  /// World height of the surface above or below a world point, for terrain that is not turned.
  float HeightAt(Vec3 point) const;

 private:
  std::unique_ptr<simulation::Shape> MakeShape(Vec3 scale) const override;
};

}  // namespace vandrel
