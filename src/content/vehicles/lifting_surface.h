#pragma once

#include <optional>
#include <vector>

#include "content/vehicles/body_shape.h"

namespace vandrel {

/// A right wing, a right tailplane or a fin, from its root to its tip.
struct LiftingSurface {
  std::vector<WingStation> Stations;
  /// The shares of its length between which the last quarter of its chord is hinged.
  std::optional<Vec2> Hinged;
  Color Paint;
  std::vector<LiveryMark> Marks;

  Vec3 Root() const { return Stations.front().LeadingEdge; }
  /// The middle of its outermost chord.
  Vec3 Tip() const { return Stations.back().LeadingEdge - kForward * (Stations.back().Chord / 2); }

  /// The ends of the hinge, the inner one first.
  std::pair<Vec3, Vec3> Hinge() const;

  MeshBuilder SculptFixed() const;
  MeshBuilder SculptHinged() const;
};

LiftingSurface ReadLiftingSurface(const Table& entry, const PaintScheme& palette);

}  // namespace vandrel
