/*
 * Measures the gap, overlap and first meeting of two convex pieces with Bullet's distance solvers.
 * Each query first tries a cheap test against the face planes of the second piece. If that proves
 * nothing, it solves for the distance between the bare hulls of points and takes the radii off
 * afterwards. Where the hulls themselves meet and a depth is needed, the penetration solver takes
 * over. A sweep repeats the distance query from places farther and farther along the path.
 */
#include "platform/physics/piece.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace vandrel::simulation {
namespace {

/// A piece in the form that Bullet's distance solver takes.
struct PointCloud : btConvexPointCloudShape {
  // Bullet keeps the pointer and copies no points, so the piece must outlive this object and stay
  // where it is: a triangle's corners lie inside the piece itself.
  explicit PointCloud(const Piece& piece)
      : btConvexPointCloudShape(const_cast<btVector3*>(piece.Points().data()),
                                static_cast<int>(piece.Points().size()), btVector3(1, 1, 1),
                                /*computeAabb=*/false) {
    setMargin(piece.Radius());
  }
};

/// A cheap proof that a path keeps `mover` more than `reach` outside one of the faces of `other`.
bool StaysClear(const Piece& mover, const Path& path, const Piece& other, double reach) {
  // A round piece has no faces, so nothing is proved for it and the caller goes on to the solver.
  for (size_t face = 0; face < other.Faces().size(); ++face) {
    const btVector3& normal = other.Normals()[face];
    double depth = 0;
    const btVector3& deepest = mover.Points()[(-normal).maxDot(
        mover.Points().data(), static_cast<long>(mover.Points().size()), depth)];
    const double gap = other.HeightAbove(face, deepest + path.Offset) - mover.Radius();
    // Height changes evenly along a straight path, so it is lowest at the start or at the end.
    // With a gap of 3 and a motion of 2 against the normal, the mover comes no nearer than 1.
    if (gap + std::min(0.0, path.Motion.dot(normal)) > reach) return true;
  }
  return false;
}

/// As `Nearest`, but only while the hulls inside the two radii are apart.
std::optional<SurfacePoint> Apart(const Piece& mover, const btVector3& offset, const Piece& other) {
  // The normal is the line between the two witnesses divided by its length, so below this length
  // its direction means nothing.
  constexpr double kShortestDirection = 1e-6;
  const PointCloud first(mover);
  const PointCloud second(other);
  btGjkEpaSolver2::sResults result;
  if (!btGjkEpaSolver2::Distance(&first, btTransform(btMatrix3x3::getIdentity(), offset), &second,
                                 btTransform::getIdentity(), btVector3(0, 1, 0), result) ||
      result.distance < kShortestDirection) {
    return std::nullopt;
  }
  // Spheres of radius 0.5 with centres 0.8 apart get 0.8 - 0.5 - 0.5 = -0.2, so shallow overlaps
  // of round pieces are settled here as well.
  return SurfacePoint{result.witnesses[1] + result.normal * other.Radius(), result.normal,
                      result.distance - mover.Radius() - other.Radius()};
}

SurfacePoint Separation(const Piece& mover, const btVector3& offset, const Piece& other) {
  if (const auto apart = Apart(mover, offset, other)) return *apart;

  const PointCloud first(mover);
  const PointCloud second(other);
  const btVector3 up(0, 1, 0);
  btGjkEpaSolver2::sResults result;
  if (btGjkEpaSolver2::Penetration(&first, btTransform(btMatrix3x3::getIdentity(), offset), &second,
                                   btTransform::getIdentity(), up, result)) {
    // Unlike in `Apart`, no radius is subtracted, because this solver already counts the margins
    // set in `PointCloud`.
    return {result.witnesses[1], result.normal, result.distance};
  }
  // With no answer from either solver, this reports a bare touch with an upward normal.
  return {mover.Points().front() + offset, up, 0};
}

}  // namespace

Piece::Piece(const std::array<btVector3, 3>& corners, Sides sides)
    : corners_(corners), sides_(sides) {
  // Corners (0,0,0), (0,0,1), (1,0,0) give the normal (0,1,0), so this winding faces up.
  normals_[0] = (corners[1] - corners[0]).cross(corners[2] - corners[0]).safeNormalize();
  normals_[1] = -normals_[0];
}

std::span<const btVector3> Piece::Points() const {
  if (convex_) return convex_->Points;
  return corners_;
}

std::span<const Face> Piece::Faces() const {
  // The same corners in both windings, in the order of `normals_`. Ground shows only the first.
  static const std::array kTriangleFaces{Face{0, 1, 2}, Face{0, 2, 1}};
  if (convex_) return convex_->Faces ? *convex_->Faces : std::span<const Face>();
  return std::span(kTriangleFaces).first(IsGround() ? 1 : 2);
}

std::span<const btVector3> Piece::Normals() const {
  if (convex_) return convex_->Normals;
  return std::span(normals_).first(Faces().size());
}

size_t Piece::FaceToward(const btVector3& direction) const {
  double alignment = 0;
  return direction.maxDot(Normals().data(), static_cast<long>(Normals().size()), alignment);
}

// The plane has no edges here: a point far to the side of the face still gets a height.
double Piece::HeightAbove(size_t face, const btVector3& point) const {
  return (point - Points()[Faces()[face].front()]).dot(Normals()[face]) - Radius();
}

std::optional<SurfacePoint> Nearest(const Piece& mover, const Piece& other, double reach) {
  if (StaysClear(mover, {kZeroVector, kZeroVector}, other, reach)) return std::nullopt;
  const SurfacePoint nearest = Separation(mover, kZeroVector, other);
  if (nearest.Distance > reach) return std::nullopt;
  return nearest;
}

bool Overlap(const Piece& first, const Piece& second) {
  if (StaysClear(first, {kZeroVector, kZeroVector}, second, 0)) return false;
  // No answer means that the hulls meet, so no depth has to be solved for. A distance of exactly 0
  // counts as overlapping.
  const auto apart = Apart(first, kZeroVector, second);
  return !apart || apart->Distance <= 0;
}

std::optional<SurfacePoint> Sweep(const Piece& mover, const Path& path, const Piece& other,
                                  const SweepRule& rule) {
  constexpr int kMostAdvances = 32;
  constexpr double kCloseEnough = 1e-4;

  if (StaysClear(mover, path, other, -rule.Depth)) return std::nullopt;
  SurfacePoint nearest = Separation(mover, path.Offset, other);
  if (nearest.Distance <= rule.Clearance) return std::nullopt;

  // The distance is a convex function of the way travelled, so following its slope never
  // overshoots.
  double fraction = 0;
  for (int i = 0; i < kMostAdvances && nearest.Distance + rule.Depth > kCloseEnough; ++i) {
    const double approach = -path.Motion.dot(nearest.Normal);
    // A convex distance that has stopped falling never falls again, so no hit can follow.
    if (approach <= 0) return std::nullopt;
    // Aims for the middle of the tolerance. From a distance of 1, with no depth and a motion of 2
    // straight at the surface, the fraction becomes 0.99995 / 2 and the remaining 0.00005 ends the
    // loop.
    fraction += (nearest.Distance + rule.Depth - kCloseEnough / 2) / approach;
    if (fraction > 1) return std::nullopt;
    nearest = Separation(mover, path.Offset + path.Motion * fraction, other);
  }
  // Until here this was the gap that is left; callers get the length travelled.
  nearest.Distance = fraction * path.Motion.length();
  return nearest;
}

}  // namespace vandrel::simulation
