/*
 * Finds the shortest drive between two named junctions and turns it into points and lane offsets.
 * RouteBetween searches the junctions by road length and returns legs that point into the atlas's
 * own roads. PointsOf and LanesOf each walk those legs and leave out the same shared junction
 * points, so their results match index for index.
 */
#include "playtest/road_route.h"

#include <map>
#include <queue>

#include "content/island/island.h"

namespace vandrel {
namespace {

// `starts` picks the end that holds the road's first point. A road with no junction there gives
// Junctions.size(), which has to be checked before indexing.
size_t JunctionOf(size_t road, bool starts) {
  const auto& junctions = Island().Junctions;
  for (size_t i = 0; i < junctions.size(); ++i) {
    for (const Junction::Arm& arm : junctions[i].Arms) {
      if (arm.Road == road && arm.Starts == starts) return i;
    }
  }
  return junctions.size();
}

size_t JunctionNamed(const std::string& name) {
  const auto& junctions = Island().Junctions;
  const auto found = std::ranges::find(junctions, name, &Junction::Name);
  return static_cast<size_t>(found - junctions.begin());
}

float LengthOf(const Road& road) {
  float metres = 0;
  for (size_t i = 1; i < road.Line.size(); ++i) metres += Distance(road.Line[i - 1], road.Line[i]);
  return metres;
}

}  // namespace

std::vector<RoadLeg> RouteBetween(const std::string& from, const std::string& to) {
  const Atlas& atlas = Island();
  const size_t start = JunctionNamed(from), goal = JunctionNamed(to);
  if (start >= atlas.Junctions.size() || goal >= atlas.Junctions.size()) return {};

  std::map<size_t, float> best{{start, 0}};
  std::map<size_t, std::pair<size_t, RoadLeg>> came;  // junction: the one before, and the road
  using Entry = std::pair<float, size_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  open.push({0, start});
  while (!open.empty()) {
    const auto [cost, here] = open.top();
    open.pop();
    if (here == goal) break;
    // A junction is pushed again when a shorter way to it turns up, and the older entry stays
    // queued: after pushes of 900 and 700, 700 is popped first and 900 is dropped here.
    if (cost > best[here]) continue;
    for (const Junction::Arm& arm : atlas.Junctions[here].Arms) {
      const Road& road = atlas.Roads[arm.Road];
      const size_t there = JunctionOf(arm.Road, !arm.Starts);
      const float through = cost + LengthOf(road);
      if (there >= atlas.Junctions.size() || (best.contains(there) && best[there] <= through)) {
        continue;
      }
      best[there] = through;
      came[there] = {here, {&road, arm.Starts}};
      open.push({through, there});
    }
  }
  // Nothing beats the start's cost of 0, so it never gets an entry: the walk back ends there, and
  // a route from a junction to itself is empty.
  if (!came.contains(goal)) return {};
  std::vector<RoadLeg> route;
  for (size_t at = goal; at != start; at = came[at].first)
    route.insert(route.begin(), came[at].second);
  return route;
}

std::vector<Vec3> PointsOf(const std::vector<RoadLeg>& route) {
  std::vector<Vec3> points;
  for (const RoadLeg& leg : route) {
    std::vector<Vec3> line = leg.Along->Line;
    if (!leg.Forwards) std::ranges::reverse(line);
    if (!points.empty()) line.erase(line.begin());  // the junction, already there
    points.insert(points.end(), line.begin(), line.end());
  }
  return points;
}

std::vector<float> LanesOf(const std::vector<RoadLeg>& route) {
  std::vector<float> lanes;
  for (const RoadLeg& leg : route) {
    // Legs of 5 and 4 points give 5 + 3 = 8 offsets. A road 8 m wide gives 2, the middle of a
    // right half that runs from 0 to 4.
    const size_t count = leg.Along->Line.size() - (lanes.empty() ? 0 : 1);
    lanes.insert(lanes.end(), count, leg.Along->Width / 4);
  }
  return lanes;
}

// Looks only at the line's own points, not between them: one more than 4 m above the ground, or
// over ground below the water level, is enough.
bool IsBridged(const Road& road) {
  return std::ranges::any_of(road.Line, [](Vec3 point) {
    return point.y - Island().GroundHeight({point.x, point.z}) > 4 ||
           Island().GroundHeight({point.x, point.z}) < Island().WaterLevel({point.x, point.z});
  });
}

}  // namespace vandrel
