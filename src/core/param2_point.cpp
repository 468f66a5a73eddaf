/*
 * Splits the offset between two points into ground distance, height, turn and pitch.
 */
#include "core/param2_point.h"

#include "core/utils.h"

namespace vandrel {

void Param2Point::calculParam(Vec3 p1, Vec3 p2, float initAngle) {
  vDiff = p2 - p1;
  distanceY = vDiff.y;
  distanceXZ = Length(Utils::V3ToV2(vDiff));
  // Straight above or below there is no heading, and the division further down would be by zero.
  if (distanceXZ == 0) {
    angleXZ = angleXY = 0;
    return;
  }
  // Heading 10 seen from 350 gives -340, which wraps to 20: a turn to the right.
  angleXZ = Utils::Angle180(Repeat(Heading(vDiff), 360) - initAngle);
  angleXY = -Degrees(std::atan(distanceY / distanceXZ));
}

}  // namespace vandrel
