/*
 * Measures distances to lines and turns waypoints from tables into smooth curves. ReadWaypoints
 * puts the points on the plan, and CurveThrough fills in missing directions before it samples the
 * legs.
 */
#include "content/island/survey.h"

namespace vandrel::landscaping {

float DistanceToLine(const std::vector<Vec2>& line, Vec2 point) {
  // Compares squares and takes one root at the end. A line of fewer than two points stays
  // infinitely far.
  float nearest = kInfinity;
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec2 gap = Lerp(line[i - 1], line[i], NearestShare(line[i - 1], line[i], point)) - point;
    nearest = std::min(nearest, Dot(gap, gap));
  }
  return std::sqrt(nearest);
}

std::vector<Vec2> CurveThrough(std::vector<Waypoint> waypoints, float step, bool closed) {
  const int count = static_cast<int>(waypoints.size());
  const auto at = [&](int i) -> Waypoint& {
    // A closed line wraps round, so -1 is the last waypoint. An open one repeats its end, which
    // leaves only one leg to give the direction there.
    return waypoints[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
  };
  for (int i = 0; i < count; ++i) {
    if (at(i).Direction != Vec2(0)) continue;
    at(i).Direction =
        Normalized(Normalized(at(i).At - at(i - 1).At) + Normalized(at(i + 1).At - at(i).At));
  }

  std::vector<Vec2> line;
  for (int i = 0; i < count - !closed; ++i) {
    const Waypoint from = at(i), to = at(i + 1);
    const float span = Distance(from.At, to.At);
    // Handles a third of the way along give a straight leg evenly spaced points.
    const Vec2 leaving = from.At + from.Direction * (span / 3);
    const Vec2 arriving = to.At - to.Direction * (span / 3);
    const int steps = std::max(1, static_cast<int>(std::round(span / step)));
    // Stops short of the leg's end, which is the next leg's first point. Only an open line needs
    // its last point added afterwards.
    for (int k = 0; k < steps; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(steps);
      const Vec2 middle = Lerp(leaving, arriving, t);
      line.push_back(Lerp(Lerp(Lerp(from.At, leaving, t), middle, t),
                          Lerp(middle, Lerp(arriving, to.At, t), t), t));
    }
  }
  if (!closed) line.push_back(waypoints.back().At);
  return line;
}

std::vector<Waypoint> ReadWaypoints(const Table& points, const Spot& frame) {
  std::vector<Waypoint> waypoints;
  for (const Vec2 point : points.ListOf<Vec2>()) waypoints.push_back({frame.Point(point)});
  if (waypoints.empty()) points.Refuse("at least one point");
  return waypoints;
}

}  // namespace vandrel::landscaping
