#pragma once

#include <functional>
#include <vector>

#include "platform/scene.h"

namespace vandrel {

class TrafficNavigation;
class TrafficSpawner;

/// Drives a car along its TrafficNavigation's lanes: it steers for a point ahead, keeps to the
/// lane's speed limit, slows for bends, keeps its distance from the traffic in front and crosses a
/// junction only when no other car, and no other road user, is on it. Each physics step it tells
/// its listeners what to do.
///
/// It finds the other cars, and takes turns at junctions, through the TrafficSpawner above it.
class TrafficAI : public Component {
 public:
  /// Steering from -1 (left) to 1, brake and throttle from 0 to 1.
  using DrivingUpdate =
      std::function<void(float steering, float brake, float throttle, bool upside_down)>;
  /// Writes the car's speed, in m/s, into its argument.
  using SpeedQuery = std::function<void(float& speed)>;

  std::vector<DrivingUpdate> DrivingUpdates;
  std::vector<SpeedQuery> SpeedQueries;
  std::function<void()> CloserRangeCallback;  ///< the car has come within the closer range
  std::function<void()> FarRangeCallback;     ///< it has gone beyond it
  bool Crashed = false;                       ///< set by the car; it then takes no junction
  int Id = 0;

  float BodyLength = 4.5f;  ///< metres, bumper to bumper
  float Wheelbase = 2.7f;   ///< metres
  float MaxSteer = 45;      ///< degrees of wheel at full steering
  float Braking = 2.5f;     ///< m/s² that it counts on when it plans to stop
  float MinimumGap = 2.5f;  ///< metres kept to the car in front when standing

  /// How fast the car really moves, in m/s, whatever it says of itself.
  float Speed() const { return speed_; }
  /// Seconds for which it has hardly moved.
  float StuckSeconds() const { return stuck_; }
  /// Metres to the car that it follows, bumper to bumper; infinite with none in reach.
  float Gap() const { return gap_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnStep() override;

 private:
  struct Commands {
    float Steering = 0, Brake = 0, Throttle = 0;
  };

  float ReportedSpeed() const;
  float Steering(const TrafficNavigation& nav) const;
  /// The fastest that it may go, in m/s, for bends, the car in front and the junction ahead.
  float SafeSpeed(const TrafficNavigation& nav);
  float BendSpeed(const TrafficNavigation& nav) const;
  /// Looks along its way for another car, and sets gap_ and leader_speed_.
  void FindLeader(const TrafficNavigation& nav);
  float JunctionSpeed(const TrafficNavigation& nav);
  /// Whether one of the spawner's other road users is in the junction, or waits at its edge.
  bool OtherInJunction(const TrafficNavigation& nav, int junction) const;
  void LetGo();
  Commands Decide(const TrafficNavigation& nav);

  Ref<TrafficNavigation> nav_;
  Ref<TrafficSpawner> spawner_;
  Vec3 last_position_ = kZero;
  bool has_moved_ = false;
  float speed_ = 0;
  float stuck_ = 0;
  float gap_ = kInfinity;
  float leader_speed_ = 0;
  int claimed_ = -1;  ///< the junction that it is crossing
  int claimed_lane_ = -1;
};

}  // namespace vandrel
