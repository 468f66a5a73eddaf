#include "content/traffic/island_lanes.h"

#include "content/island/road_shapes.h"

namespace vandrel {
namespace {

constexpr float kJunctionRoom = 7;   ///< metres from a junction's middle where its lanes stop
constexpr float kWideRoad = 13;      ///< metres; wider roads take 80 km/h
constexpr float kNarrowRoad = 9;     ///< metres; narrower ones take 30
constexpr float kMinimumLane = 30;   ///< metres: shorter stretches are left without traffic

float SpeedLimitOf(const Road& road) {
  return road.Width >= kWideRoad ? 80 : road.Width < kNarrowRoad ? 30 : 50;
}

/// Both ways along one road: index 0 runs from its first point, 1 back from its last.
struct RoadLanes {
  std::array<int, 2> Lane{-1, -1};
  std::array<int, 2> Ends{-1, -1};  ///< the junction where each ends
};

std::vector<Vec3> LaneLine(const Road& road, bool forward, Vec3 from, Vec3 to) {
  const float offset = road.Width / 4;  // the middle of the right half
  std::vector<Vec3> line;
  for (size_t i = 0; i < road.Line.size(); ++i) {
    const size_t k = forward ? i : road.Line.size() - 1 - i;
    const Vec3 point = road.Line[k];
    const float room = std::min(Distance(point, from), Distance(point, to));
    if (room < kJunctionRoom) continue;
    line.push_back(point + landscaping::AcrossRoad(road, k) * (forward ? offset : -offset));
  }
  return line;
}

float LineLength(const std::vector<Vec3>& line) {
  float length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
  return length;
}

}  // namespace

std::shared_ptr<const TrafficLanes> IslandLanes(const Atlas& island) {
  std::vector<RoadLanes> roads(island.Roads.size());
  std::vector<std::array<int, 2>> ends(island.Roads.size(), {-1, -1});  // first, last point
  for (size_t j = 0; j < island.Junctions.size(); ++j) {
    for (const Junction::Arm& arm : island.Junctions[j].Arms)
      ends.at(arm.Road)[arm.Starts ? 0 : 1] = static_cast<int>(j);
  }

  std::vector<TrafficLane> lanes;
  for (size_t r = 0; r < island.Roads.size(); ++r) {
    const Road& road = island.Roads[r];
    if (road.Closed || ends[r][0] < 0 || ends[r][1] < 0) continue;
    const Vec3 from = island.Junctions[ends[r][0]].Position;
    const Vec3 to = island.Junctions[ends[r][1]].Position;
    for (const bool forward : {true, false}) {
      std::vector<Vec3> line = LaneLine(road, forward, from, to);
      if (line.size() < 2 || LineLength(line) < kMinimumLane) continue;
      roads[r].Lane[forward ? 0 : 1] = static_cast<int>(lanes.size());
      roads[r].Ends[forward ? 0 : 1] = ends[r][forward ? 1 : 0];
      lanes.push_back({.Points = std::move(line),
                       .SpeedLimit = SpeedLimitOf(road),
                       .Junction = ends[r][forward ? 1 : 0]});
    }
  }

  // A lane goes on to every lane that leaves the junction at its end by another road, or else
  // back along its own.
  for (size_t r = 0; r < roads.size(); ++r) {
    for (const int way : {0, 1}) {
      const int lane = roads[r].Lane[way];
      if (lane < 0) continue;
      const int junction = roads[r].Ends[way];
      std::vector<int>& next = lanes[lane].Next;
      for (const Junction::Arm& arm : island.Junctions[junction].Arms) {
        const int leaving = roads[arm.Road].Lane[arm.Starts ? 0 : 1];
        if (arm.Road != r && leaving >= 0) next.push_back(leaving);
      }
      if (next.empty() && roads[r].Lane[1 - way] >= 0) next.push_back(roads[r].Lane[1 - way]);
    }
  }
  return std::make_shared<const TrafficLanes>(std::move(lanes));
}

}  // namespace vandrel
