/*
 * Supplies the geometry and ordering of a race: it flattens a container's hierarchy into a route,
 * tests whether a position has crossed a waypoint's plane, and compares two standings.
 */
#include "missions/blocks/race_course.h"

#include "core/utils.h"

namespace vandrel {
namespace {

void Gather(const Object& parent, std::vector<Ref<Object>>& found) {
  // Depth first: a child's whole subtree is listed before its next sibling, so the hierarchy's
  // order is the route's order.
  for (Object* child : parent.Children()) {
    found.emplace_back(*child);
    Gather(*child, found);
  }
}

}  // namespace

std::vector<Ref<Object>> WaypointsUnder(const Object& container) {
  std::vector<Ref<Object>> found;
  Gather(container, found);
  return found;
}

bool HasPassed(const Object& waypoint, Vec3 position) {
  const Vec2 ahead = Utils::V3ToV2(waypoint.Forward());
  const Vec2 offset = Utils::V3ToV2(position - waypoint.Position());
  // The product is near zero when the racer is on the waypoint in plan, or its forward axis has no
  // length there; both count as passed. Otherwise the sign decides: ahead (0, 1) and offset (50,
  // 1) give 1, passed despite the 50 to the side.
  return Length(ahead) * Length(offset) < 1e-15f || Dot(ahead, offset) >= 0;
}

// A strict order: equal standings give false both ways. Lap 2 at waypoint 0 beats lap 1 at
// waypoint 9.
bool IsAhead(const RaceStanding& racer, const RaceStanding& other) {
  if (racer.Finished != other.Finished) return racer.Finished;
  if (racer.Laps != other.Laps) return racer.Laps > other.Laps;
  if (racer.Waypoint != other.Waypoint) return racer.Waypoint > other.Waypoint;
  return racer.Distance < other.Distance;
}

}  // namespace vandrel
