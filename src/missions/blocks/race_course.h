#pragma once

#include <vector>

#include "platform/scene.h"

namespace vandrel {

/// Every object below the container, a parent before its children, the container itself left out.
std::vector<Ref<Object>> WaypointsUnder(const Object& container);

/// Whether a racer at that position is level with the waypoint, or past it: the plane across the
/// waypoint's forward axis counts, however far to the side.
bool HasPassed(const Object& waypoint, Vec3 position);

/// How far a racer has got.
struct RaceStanding {
  int Laps = 0;        ///< completed
  int Waypoint = 0;    ///< the one that it makes for now
  float Distance = 0;  ///< metres to that waypoint
  bool Finished = false;
};

/// Whether the first racer is ahead of the second: a finished one is, and otherwise the laps
/// count first, then the waypoints, and then the distance left to the next.
bool IsAhead(const RaceStanding& racer, const RaceStanding& other);

}  // namespace vandrel
