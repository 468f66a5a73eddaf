#pragma once

#include <vector>

#include "platform/math.h"

namespace vandrel {

/// A car of the road traffic, as a driver sees it.
struct OtherCar {
  Vec3 Position;
  Vec3 Velocity;  ///< m/s
  float Length;   ///< metres, bumper to bumper
  bool Standing;  ///< crashed, or hardly moving
};

/// The traffic cars within `reach` metres of a point.
std::vector<OtherCar> TrafficNear(Vec3 point, float reach);

/// The first car in the way along a line, driven from `here` on through its points from `next`.
struct InTheWay {
  float Gap = kInfinity;  ///< metres from the point of the line at `here` to its near end
  float Speed = 0;        ///< m/s, along the line; negative for a car that comes the other way
  bool Standing = false;
};

/// Looks `reach` metres along the line for a car whose middle lies within `width` of it, or will
/// within two seconds when it crosses the line. Cars that are `behind` metres back count too.
InTheWay FirstInTheWay(const std::vector<OtherCar>& cars, const std::vector<Vec3>& line,
                       size_t next, Vec3 here, float reach, float width, float behind = 0);

}  // namespace vandrel
