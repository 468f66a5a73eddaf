#pragma once

#include "content/vehicles/body_shape.h"

namespace vandrel {

/// The outside of a lofted body, for what is moulded to it: doors, lamps and bumpers. Points are
/// in the vehicle's space.
class BodySkin {
 public:
  explicit BodySkin(const BodyShape& body);

  float Nose() const { return at_.z + rings_.front()[0].z; }
  float Tail() const { return at_.z + rings_.back()[0].z; }

  /// The right side at (z, y).
  Vec3 Side(float z, float y) const;
  /// The nose or the tail, seen from straight ahead or from behind at (x, y). Where the skin is
  /// narrower there, the point is drawn in to it.
  Vec3 End(Vec2 point, bool front) const;

  /// Half a bumper, from the middle round the right corner and `reach` metres back along the
  /// side, at the height `y` of its middle.
  MeshBuilder Bumper(bool front, float y, float reach, Color paint) const;

 private:
  Vec3 at_;
  Sections rings_;
};

}  // namespace vandrel
