#pragma once

#include "platform/math.h"

namespace vandrel {

/// How one point lies as seen from another.
struct Param2Point {
  /// `p2` from `p1`, for someone there on the heading `initAngle`.
  void calculParam(Vec3 p1, Vec3 p2, float initAngle);

  float angleXZ = 0;     ///< degrees to turn, positive to the right
  float angleXY = 0;     ///< degrees of pitch, negative upward
  float distanceXZ = 0;  ///< metres over the ground
  float distanceY = 0;   ///< metres higher
  Vec3 vDiff = kZero;
};

}  // namespace vandrel
