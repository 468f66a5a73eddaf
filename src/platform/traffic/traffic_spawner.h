#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/traffic/traffic_lanes.h"

namespace vandrel {

class TrafficAI;

/// Keeps cars driving on the lanes round the player: it places them, takes away those that are
/// left too far behind, stuck or lost, and places them anew. Distances are in metres.
///
/// Each car is made from one of `Cars` in turn, under its object, and needs a TrafficAI and a
/// TrafficNavigation. A car's origin is on the ground, between its wheels.
class TrafficSpawner : public Component {
 public:
  int CarAmount = 10;
  float MaxDistance = 150;  ///< beyond it a car is taken away and placed anew
  float SpawnOffset = 20;   ///< how far inside MaxDistance cars are placed
  float CloserRange = 20;   ///< within it a car is fully simulated

  std::shared_ptr<const TrafficLanes> Lanes;
  std::vector<Template> Cars;
  Ref<Object> Center;  ///< the player; the main camera when it is empty
  /// Seconds that a car may stand still, out of reach or out of the main camera's sight, before it
  /// goes.
  float ReplaceAfter = 20;
  /// Seconds after which a car that stands still goes even in the player's sight, so that a knot of
  /// cars cannot hem the player in for good.
  float ClearAfter = 60;
  float LostDistance = 15;  ///< metres off its lane at which a car out of reach is taken away
  /// Layers of the bodies that drive among the cars, such as the player's vehicle: the cars keep
  /// behind them as behind one another.
  LayerMask OtherRoadUsers = 0;

  /// The cars made so far; those beyond CarAmount stand parked.
  const std::vector<Ref<TrafficAI>>& Fleet() const { return fleet_; }
  /// Every car that drives under the spawner's object, whoever put it there, in the order in
  /// which they set off.
  const std::vector<Ref<TrafficAI>>& OnRoad() const { return on_road_; }
  /// The bodies on OtherRoadUsers within MaxDistance of the centre, as last surveyed.
  const std::vector<Ref<RigidBody>>& Others() const { return others_; }
  void Enter(TrafficAI& car);
  void Leave(const TrafficAI& car);

  /// Lets one car at a time across a junction. The one that has it may ask again.
  bool Claim(int junction, const TrafficAI& car);
  void Release(int junction, const TrafficAI& car);

  void OnWake() override;
  void OnEnable() override;
  void OnStep() override;

 private:
  struct Spot {
    int Lane;
    float Along;
    Vec3 Point;
  };

  Vec3 CenterPosition() const;
  void Grow();
  void Survey(Vec3 center);
  void FindOthers(Vec3 center);
  bool ShouldReplace(const TrafficAI& car, Vec3 center) const;
  static bool InSight(Vec3 point);
  /// The places on the lanes where a car may be put, worked out once for the lanes.
  const std::vector<Spot>& Spots();
  /// The places between `nearest` and `farthest` from `center`, on the ground plane, that no car
  /// stands near.
  std::vector<Spot> FreeSpots(Vec3 center, float nearest, float farthest);
  void Place(TrafficAI& car, const Spot& spot);
  void Park(TrafficAI& car);
  void TellRange(size_t index, Vec3 center);

  Ref<Object> parked_;
  std::vector<Ref<TrafficAI>> fleet_;
  std::vector<Ref<TrafficAI>> on_road_;
  std::vector<Ref<RigidBody>> others_;
  std::vector<bool> placed_;
  std::vector<bool> closer_;
  std::map<int, const TrafficAI*> crossing_;  ///< by junction
  std::vector<Spot> spots_;
  std::shared_ptr<const TrafficLanes> spots_of_;
  float survey_clock_ = 0;
};

}  // namespace vandrel
