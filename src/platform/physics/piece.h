#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/bullet.h"

namespace vandrel::simulation {

/// The corners of a face, wound so that the cross product of successive edges points outward.
using Face = std::vector<int>;

/// Everything within `Radius` of the hull of `Points`. A sphere has one point and a capsule two;
/// neither has faces.
struct Convex {
  std::vector<btVector3> Points;
  std::shared_ptr<const std::vector<Face>> Faces;  ///< shared by copies; null when round
  std::vector<btVector3> Normals;                  ///< one for each face
  double Radius = 0;
};

/// One convex part of a shape in world space: a whole convex shape, or a single triangle.
class Piece {
 public:
  enum class Sides { Both, UpperOnly };

  explicit Piece(const Convex& convex) : convex_(&convex) {}
  Piece(const std::array<btVector3, 3>& corners, Sides sides);

  std::span<const btVector3> Points() const;
  std::span<const Face> Faces() const;
  std::span<const btVector3> Normals() const;
  double Radius() const { return convex_ ? convex_->Radius : 0; }
  bool IsRound() const { return Faces().empty(); }

  /// True of terrain, where all that lies beneath the triangle is solid too.
  bool IsGround() const { return sides_ == Sides::UpperOnly; }

  /// The face that looks most nearly along `direction`. Not for round pieces.
  size_t FaceToward(const btVector3& direction) const;

  /// How far a point lies outside the plane of a face.
  double HeightAbove(size_t face, const btVector3& point) const;

  int Owner = 0;  ///< tells whoever gathered the piece which shape it came from

 private:
  const Convex* convex_ = nullptr;
  std::array<btVector3, 3> corners_{kZeroVector, kZeroVector, kZeroVector};
  std::array<btVector3, 2> normals_{kZeroVector, kZeroVector};
  Sides sides_ = Sides::Both;
};

/// A place on a surface, and how far something is from it.
struct SurfacePoint {
  btVector3 Point;
  btVector3 Normal;  ///< out of the surface
  double Distance;   ///< negative when sunk in
};

/// The point of `other` nearest to `mover`, if they are no more than `reach` apart.
std::optional<SurfacePoint> Nearest(const Piece& mover, const Piece& other, double reach);

bool Overlap(const Piece& first, const Piece& second);

/// A straight move that starts at `Offset` from where a piece is.
struct Path {
  btVector3 Offset;
  btVector3 Motion;
};

/// When a sweep counts as a hit.
struct SweepRule {
  double Clearance = 0;  ///< a piece no farther than this at the start is skipped
  double Depth = 0;      ///< how far the mover must sink in
};

/// Where `mover` first meets `other` on a path. `Distance` is the length travelled until then.
std::optional<SurfacePoint> Sweep(const Piece& mover, const Path& path, const Piece& other,
                                  const SweepRule& rule = {});

}  // namespace vandrel::simulation
