#include "content/traffic/island_lanes.h"

#include "content/island/road_shapes.h"

namespace vandrel {
namespace {

constexpr float kJunctionRoom = 7;  ///< metres from a junction's middle where its lanes stop
/// Metres between the middles of two roads' lanes, where they stop at a junction: room for a car
/// waiting on one beside a car that leaves by the other, both askew.
constexpr float kLaneClearance = 3.5f;
/// Metres from a junction's middle to the point of a road that gives the way it leaves by.
constexpr float kArmReach = 12;
constexpr float kWideRoad = 13;     ///< metres; wider roads take 80 km/h
constexpr float kNarrowRoad = 9;    ///< metres; narrower ones take 30
constexpr float kMinimumLane = 30;  ///< metres: shorter stretches are left without traffic
constexpr float kLoopStep = 3;      ///< metres between the points of a turning loop
/// Degrees: a sharper turn to the right, into the wedge between two roads that meet at a narrow
/// angle, would take a car at full lock over the road's edge.
constexpr float kSharpestRightTurn = 120;

float FlatDistance(Vec3 a, Vec3 b) { return Length(Vec2(b.x - a.x, b.z - a.z)); }

float SpeedLimitOf(const Road& road) {
  return road.Width >= kWideRoad ? 80 : road.Width < kNarrowRoad ? 30 : 50;
}

/// Both ways along one road: index 0 runs from its first point, 1 back from its last.
struct RoadLanes {
  std::array<int, 2> Lane{-1, -1};
  std::array<int, 2> Ends{-1, -1};  ///< the junction where each ends
};

/// The flat way from a junction's middle along one of its roads.
Vec3 ArmWay(const Road& road, bool starts, Vec3 middle) {
  for (size_t i = 0; i < road.Line.size(); ++i) {
    const Vec3 point = road.Line[starts ? i : road.Line.size() - 1 - i];
    if (FlatDistance(point, middle) >= kArmReach)
      return Normalized(ProjectOnPlane(point - middle, kUp));
  }
  return Normalized(ProjectOnPlane((starts ? road.Line.back() : road.Line.front()) - middle, kUp));
}

/// Metres from each junction's middle where the lanes of each road stop, for the road's first
/// and last points: kJunctionRoom, or further where two roads meet at a narrow angle, so that
/// the lanes that face each other there are kLaneClearance apart.
std::vector<std::array<float, 2>> JunctionRooms(const Atlas& island) {
  std::vector<std::array<float, 2>> rooms(island.Roads.size(), {kJunctionRoom, kJunctionRoom});
  for (const Junction& junction : island.Junctions) {
    for (const Junction::Arm& arm : junction.Arms) {
      const Road& road = island.Roads[arm.Road];
      const Vec3 way = ArmWay(road, arm.Starts, junction.Position);
      float& room = rooms[arm.Road][arm.Starts ? 0 : 1];
      for (const Junction::Arm& other : junction.Arms) {
        if (&other == &arm) continue;
        const Road& beside = island.Roads[other.Road];
        const float half = Radians(Angle(way, ArmWay(beside, other.Starts, junction.Position))) / 2;
        // The two lanes nearest each other lie a quarter of each road's width in from its middle.
        const float offsets = (road.Width + beside.Width) / 4 * std::cos(half);
        room = std::max(room, (kLaneClearance + offsets) / (2 * std::max(std::sin(half), 0.05f)));
      }
    }
  }
  return rooms;
}

/// The line of the right half of the road, the way that it is driven, cut where it comes within
/// the rooms of the junctions at its ends.
std::vector<Vec3> LaneLine(const Road& road, bool forward, Vec3 from, Vec3 to,
                           std::array<float, 2> rooms) {
  const float offset = road.Width / 4;  // the middle of the right half
  std::vector<Vec3> whole;
  for (size_t i = 0; i < road.Line.size(); ++i) {
    const size_t k = forward ? i : road.Line.size() - 1 - i;
    whole.push_back(road.Line[k] + landscaping::AcrossRoad(road, k) * (forward ? offset : -offset));
  }
  const auto room = [&](Vec3 point) {
    return std::min(FlatDistance(point, from) - rooms[0], FlatDistance(point, to) - rooms[1]);
  };
  std::vector<Vec3> line;
  for (size_t i = 0; i < whole.size(); ++i) {
    if (room(whole[i]) < 0) continue;
    // Where the line crosses into or out of a junction's room, from the point before or after.
    if (line.empty() && i > 0)
      line.push_back(
          Lerp(whole[i - 1], whole[i], InverseLerp(room(whole[i - 1]), room(whole[i]), 0)));
    line.push_back(whole[i]);
    if (i + 1 < whole.size() && room(whole[i + 1]) < 0) {
      line.push_back(
          Lerp(whole[i], whole[i + 1], InverseLerp(room(whole[i]), room(whole[i + 1]), 0)));
      break;
    }
  }
  return line;
}

/// Once round the middle of a junction, with the middle on the left, from the end of one lane to
/// the start of another: how a car turns back where a road ends.
std::vector<Vec3> TurningLoop(Vec3 middle, Vec3 from, Vec3 to) {
  const auto angle = [&](Vec3 point) { return std::atan2(point.x - middle.x, point.z - middle.z); };
  const float start = angle(from);
  float sweep = angle(to) - start;
  // Headings grow clockwise from above, so keeping the middle on the left runs the other way.
  while (sweep >= 0) sweep -= 2 * kPi;
  const float radius_from = FlatDistance(from, middle), radius_to = FlatDistance(to, middle);
  const int steps = std::max(8, static_cast<int>(std::abs(sweep) * radius_from / kLoopStep));
  std::vector<Vec3> loop;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const float turn = start + sweep * t, radius = Lerp(radius_from, radius_to, t);
    loop.push_back({middle.x + radius * std::sin(turn), Lerp(from.y, to.y, t),
                    middle.z + radius * std::cos(turn)});
  }
  return loop;
}

/// Whether a car at the end of one lane can turn onto the start of the other without going round
/// the junction's middle.
bool CanTurn(const TrafficLane& from, const TrafficLane& to) {
  const auto flat = [](Vec3 a, Vec3 b) { return ProjectOnPlane(b - a, kUp); };
  const Vec3 in = flat(from.Points.rbegin()[1], from.Points.back());
  const Vec3 out = flat(to.Points[0], to.Points[1]);
  // Headings grow clockwise from above, so a right turn points up.
  return Cross(in, out).y <= 0 || Angle(in, out) <= kSharpestRightTurn;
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

  const std::vector<std::array<float, 2>> rooms = JunctionRooms(island);
  std::vector<TrafficLane> lanes;
  for (size_t r = 0; r < island.Roads.size(); ++r) {
    const Road& road = island.Roads[r];
    if (road.Closed || ends[r][0] < 0 || ends[r][1] < 0) continue;
    const Vec3 from = island.Junctions[ends[r][0]].Position;
    const Vec3 to = island.Junctions[ends[r][1]].Position;
    for (const bool forward : {true, false}) {
      std::vector<Vec3> line = LaneLine(road, forward, from, to, rooms[r]);
      if (line.size() < 2 || LineLength(line) < kMinimumLane) continue;
      roads[r].Lane[forward ? 0 : 1] = static_cast<int>(lanes.size());
      roads[r].Ends[forward ? 0 : 1] = ends[r][forward ? 1 : 0];
      lanes.push_back({.Points = std::move(line),
                       .SpeedLimit = SpeedLimitOf(road),
                       .Junction = ends[r][forward ? 1 : 0]});
    }
  }

  // A lane goes on to every lane that leaves the junction at its end by another road and that it
  // can turn onto, or else back along its own.
  for (size_t r = 0; r < roads.size(); ++r) {
    for (const int way : {0, 1}) {
      const int lane = roads[r].Lane[way];
      if (lane < 0) continue;
      const int junction = roads[r].Ends[way];
      std::vector<int>& next = lanes[lane].Next;
      for (const Junction::Arm& arm : island.Junctions[junction].Arms) {
        const int leaving = roads[arm.Road].Lane[arm.Starts ? 0 : 1];
        if (arm.Road != r && leaving >= 0 && CanTurn(lanes[lane], lanes[leaving]))
          next.push_back(leaving);
      }
      const int back = roads[r].Lane[1 - way];
      if (!next.empty() || back < 0) continue;
      // Round the end of the road and back. Nothing comes the other way, so no car waits at the
      // loop's end for its turn.
      next.push_back(static_cast<int>(lanes.size()));
      lanes.push_back({.Points = TurningLoop(island.Junctions[junction].Position,
                                             lanes[lane].Points.back(), lanes[back].Points.front()),
                       .SpeedLimit = lanes[lane].SpeedLimit,
                       .Next = {back}});
    }
  }
  std::vector<Vec3> middles;
  for (const Junction& junction : island.Junctions) middles.push_back(junction.Position);
  return std::make_shared<const TrafficLanes>(std::move(lanes), std::move(middles));
}

}  // namespace vandrel
