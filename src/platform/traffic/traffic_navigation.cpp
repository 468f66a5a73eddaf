#include "platform/traffic/traffic_navigation.h"

namespace vandrel {
namespace {

/// How far behind and ahead of its last place a car is looked for along its lane, in metres.
constexpr float kSearchBehind = 5, kSearchAhead = 20;

}  // namespace

void TrafficNavigation::Place(int lane, float along) {
  lane_ = lane;
  along_ = Clamp(along, 0, Lanes->LengthOf(lane));
  off_lane_ = 0;
  SpeedLimit = (*Lanes)[lane].SpeedLimit;
  ChooseNext();
}

void TrafficNavigation::ChooseNext() {
  const std::vector<int>& next = (*Lanes)[lane_].Next;
  next_ = next.empty() ? -1 : GameRandom().Pick(next);
}

void TrafficNavigation::Follow(Vec3 position) {
  if (!IsPlaced()) return;
  const TrafficLanes& lanes = *Lanes;
  const float length = lanes.LengthOf(lane_);
  along_ = lanes.Nearest(lane_, position, std::min(along_, length) - kSearchBehind,
                         along_ + kSearchAhead);
  off_lane_ = Distance(lanes.PointAt(lane_, along_), position);
  if (next_ < 0 || along_ < length - 0.5f) return;
  // Past the end the car is on the straight way across to the next lane's start, and measured
  // along it, so that what it steers for stays ahead of it all the way over.
  const Vec3 end = lanes.PointAt(lane_, length), start = lanes.PointAt(next_, 0);
  const float across = Distance(end, start);
  const float over = across > 0 ? Clamp01(Dot(position - end, start - end) / (across * across)) : 1;
  along_ = length + over * across;
  off_lane_ = Distance(Lerp(end, start, over), position);
  // On the next lane once it is as near to it as to the way across.
  const float on_next = lanes.Nearest(next_, position, 0, kSearchAhead);
  if (Distance(lanes.PointAt(next_, on_next), position) > off_lane_) return;
  lane_ = next_;
  along_ = on_next;
  off_lane_ = Distance(lanes.PointAt(lane_, along_), position);
  SpeedLimit = lanes[lane_].SpeedLimit;
  ChooseNext();
}

Vec3 TrafficNavigation::PointAhead(float ahead) const {
  const TrafficLanes& lanes = *Lanes;
  const float left = lanes.LengthOf(lane_) - along_;
  if (ahead <= left || next_ < 0) return lanes.PointAt(lane_, along_ + ahead);
  const Vec3 end = lanes.PointAt(lane_, lanes.LengthOf(lane_)), start = lanes.PointAt(next_, 0);
  const float across = Distance(end, start);
  if (ahead <= left + across) return Lerp(end, start, across > 0 ? (ahead - left) / across : 1);
  return lanes.PointAt(next_, ahead - left - across);
}

}  // namespace vandrel
