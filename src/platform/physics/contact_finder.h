#pragma once

#include <span>
#include <vector>

#include "platform/physics/piece.h"

namespace vandrel::simulation {

/// Surfaces this close, in metres, are given to the solver before they touch.
inline constexpr double kContactReach = 0.04;

/// Finds every point at which a convex piece rests on the pieces around it. It looks at them all
/// together, so that the seams between triangles, or between flush boxes, trip nothing up.
class ContactFinder {
 public:
  struct Contact : SurfacePoint {
    int Owner;  ///< that of the piece touched
  };

  /// The result holds until the next call.
  std::span<const Contact> Find(const Piece& mover, std::span<const Piece> others);

 private:
  struct Touch : SurfacePoint {
    const Piece* Other;
    bool IsOnFace;
  };

  btVector3 SmoothedNormal(const Piece& mover, const Touch& touch) const;
  void AddSharedArea(const Piece& mover, const Piece& other, const btVector3& normal);
  void ClipOutline(const btVector3& point, const btVector3& inward);

  std::vector<Touch> touches_;
  std::vector<Contact> contacts_;
  std::vector<btVector3> outline_;
  std::vector<btVector3> clipped_;
};

}  // namespace vandrel::simulation
