#pragma once

#include <memory>

#include "platform/scene.h"
#include "platform/traffic/traffic_lanes.h"

namespace vandrel {

/// Keeps track of where a car is along the lanes, and chooses its way on at each lane's end.
class TrafficNavigation : public Component {
 public:
  std::shared_ptr<const TrafficLanes> Lanes;
  float SpeedLimit = 50;  ///< km/h, of the lane that it is on

  /// Puts the car on a lane, `along` metres from its start, and chooses where it goes next.
  void Place(int lane, float along);
  bool IsPlaced() const { return Lanes && lane_ >= 0; }

  int Lane() const { return lane_; }
  int NextLane() const { return next_; }
  /// Metres from the lane's start; beyond its length on the way across to the next lane.
  float Along() const { return along_; }
  /// Metres from the car's place on its lane to that lane's end; below 0 on the way across.
  float ToLaneEnd() const { return Lanes->LengthOf(lane_) - along_; }
  /// Metres between the car and its place on the lane, or on the way across, when it last moved
  /// on.
  float OffLane() const { return off_lane_; }

  /// Moves the car's place on with the car, onto the next lane once it is across to it.
  void Follow(Vec3 position);

  /// The point `ahead` metres on along the way that the car will go.
  Vec3 PointAhead(float ahead) const;

 private:
  void ChooseNext();

  int lane_ = -1;
  int next_ = -1;
  float along_ = 0;
  float off_lane_ = 0;
};

}  // namespace vandrel
