/*
 * Turns lanes of points into places measured in metres. The constructor rejects unusable lanes and
 * stores, for each point, its running distance from the lane's start. PointAt and DirectionAt look
 * up a segment in those distances through SegmentAt; Nearest goes the other way, from a point in
 * space to a distance.
 */
#include "platform/traffic/traffic_lanes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vandrel {

TrafficLanes::TrafficLanes(std::vector<TrafficLane> lanes, std::vector<Vec3> middles)
    : lanes_(std::move(lanes)), middles_(std::move(middles)) {
  for (size_t i = 0; i < lanes_.size(); ++i) {
    const TrafficLane& lane = lanes_[i];
    const std::string which = "traffic lane " + std::to_string(i);
    if (lane.Points.size() < 2) throw std::invalid_argument(which + " has fewer than two points");
    for (const int next : lane.Next) {
      if (next < 0 || next >= Count()) throw std::invalid_argument(which + " leads nowhere");
    }
    // The cast keeps the comparison signed, so a junction of -1 passes; as an unsigned number it
    // would be refused.
    if (!middles_.empty() && lane.Junction >= static_cast<int>(middles_.size()))
      throw std::invalid_argument(which + " ends at a junction with no middle");
    std::vector<float>& distances = distances_.emplace_back(1, 0.0f);
    for (size_t k = 1; k < lane.Points.size(); ++k)
      distances.push_back(distances.back() + Distance(lane.Points[k - 1], lane.Points[k]));
  }
}

std::optional<Vec3> TrafficLanes::MiddleOf(int junction) const {
  if (junction < 0 || junction >= static_cast<int>(middles_.size())) return std::nullopt;
  return middles_[static_cast<size_t>(junction)];
}

// With distances 0, 3 and 7, 3 gives segment 1, the one that starts there. 7 would give 2, which
// the last line brings back to 1; a negative distance gives 0.
size_t TrafficLanes::SegmentAt(int lane, float along) const {
  const std::vector<float>& distances = distances_.at(lane);
  const auto after = std::upper_bound(distances.begin(), distances.end(), along);
  const size_t segment = after == distances.begin() ? 0 : after - distances.begin() - 1;
  return std::min(segment, distances.size() - 2);
}

Vec3 TrafficLanes::PointAt(int lane, float along) const {
  const size_t k = SegmentAt(lane, along);
  const std::vector<float>& distances = distances_[lane];
  const std::vector<Vec3>& points = lanes_[lane].Points;
  const float length = distances[k + 1] - distances[k];
  // Two equal points make a segment of no length, which must not be divided by.
  return Lerp(points[k], points[k + 1], length > 0 ? (along - distances[k]) / length : 0);
}

Vec3 TrafficLanes::DirectionAt(int lane, float along) const {
  const size_t k = SegmentAt(lane, along);
  const std::vector<Vec3>& points = lanes_[lane].Points;
  return Normalized(points[k + 1] - points[k]);
}

// Once trimmed to the lane, `from` must not exceed `to`, as std::clamp needs ordered bounds.
float TrafficLanes::Nearest(int lane, Vec3 point, float from, float to) const {
  const std::vector<float>& distances = distances_.at(lane);
  const std::vector<Vec3>& points = lanes_[lane].Points;
  from = std::max(from, 0.0f);
  to = std::min(to, distances.back());
  float best = from, best_distance = kInfinity;
  for (size_t k = SegmentAt(lane, from); k + 1 < points.size() && distances[k] <= to; ++k) {
    const Vec3 segment = points[k + 1] - points[k];
    const float length = distances[k + 1] - distances[k];
    const float t = length > 0 ? Clamp01(Dot(point - points[k], segment) / (length * length)) : 0;
    // The first segment may begin before `from`: on one from 3 to 7 with `from` at 5, a t of 0.25
    // gives 4, moved up to 5.
    const float along = std::clamp(distances[k] + t * length, from, to);
    const float distance = Distance(PointAt(lane, along), point);
    // On a tie the earlier place stays.
    if (distance < best_distance) best = along, best_distance = distance;
  }
  return best;
}

}  // namespace vandrel
