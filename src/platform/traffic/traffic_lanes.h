#pragma once

#include <optional>
#include <vector>

#include "platform/math.h"

namespace vandrel {

/// One way along a road, as content lays it out.
struct TrafficLane {
  std::vector<Vec3> Points;  ///< on the road's surface, in the order in which it is driven
  float SpeedLimit = 50;     ///< km/h
  int Junction = -1;         ///< where it ends, for cars to cross one at a time; -1 for nowhere
  std::vector<int> Next;     ///< the lanes that a car may go on to at its end
};

/// The lanes that traffic drives on. Distances along a lane are metres from its first point; the
/// way from a lane's end to the start of the next is taken as straight.
class TrafficLanes {
 public:
  /// `middles` holds the middle of each junction, by its number, where content knows them.
  /// Throws std::invalid_argument for a lane of fewer than two points, a next lane that is not in
  /// the list, or a junction of a lane that has no middle when middles are given.
  explicit TrafficLanes(std::vector<TrafficLane> lanes, std::vector<Vec3> middles = {});

  int Count() const { return static_cast<int>(lanes_.size()); }
  /// Where the cars that cross a junction meet; empty when the middles were not given.
  std::optional<Vec3> MiddleOf(int junction) const;
  const TrafficLane& operator[](int lane) const { return lanes_.at(lane); }
  float LengthOf(int lane) const { return distances_.at(lane).back(); }

  Vec3 PointAt(int lane, float along) const;
  /// Of unit length, the way that it is driven.
  Vec3 DirectionAt(int lane, float along) const;
  /// The distance along the lane, between `from` and `to`, of its point nearest to `point`.
  float Nearest(int lane, Vec3 point, float from, float to) const;

 private:
  /// The segment that holds the point `along` metres on.
  size_t SegmentAt(int lane, float along) const;

  std::vector<TrafficLane> lanes_;
  std::vector<Vec3> middles_;
  std::vector<std::vector<float>> distances_;  ///< to each point, from the first
};

}  // namespace vandrel
