#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/piece.h"

namespace vandrel {
class HeightField;
struct Mesh;
}  // namespace vandrel

namespace vandrel::simulation {

struct Ray {
  btVector3 Origin;
  btVector3 Direction;  ///< of length 1
  double Length;
};

struct ShapeHit : SurfacePoint {
  Vec2 Uv{0, 0};
};

/// The geometry of one collider, with its object's scale built in, placed in the world.
class Shape {
 public:
  virtual ~Shape() = default;

  virtual void Place(const btTransform& pose) = 0;
  virtual Volume LocalBounds() const = 0;

  /// A point well inside a convex shape.
  virtual btVector3 LocalMiddle() const { return LocalBounds().Center(); }

  /// Appends the pieces that may reach into a volume of the world.
  virtual void Gather(const Volume& volume, std::vector<Piece>& pieces) const = 0;

  virtual std::optional<ShapeHit> Raycast(const Ray& ray) const = 0;

  /// The whole shape as one piece, when it is convex. Only such shapes can be moved by forces.
  virtual std::optional<Piece> AsPiece() const { return std::nullopt; }
};

std::unique_ptr<Shape> MakeBoxShape(const btVector3& center, const btVector3& size);

/// A sphere around one point, or a capsule around two.
std::unique_ptr<Shape> MakeRoundShape(std::vector<btVector3> points, double radius);

std::unique_ptr<Shape> MakeHullShape(std::span<const btVector3> points);
std::unique_ptr<Shape> MakeMeshShape(std::shared_ptr<const Mesh> mesh, const btVector3& scale);
std::unique_ptr<Shape> MakeTerrainShape(std::shared_ptr<const HeightField> field);

}  // namespace vandrel::simulation
