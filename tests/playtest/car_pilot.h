#pragma once

#include <vector>

#include "playtest/pilot.h"

namespace vandrel {

class CarPhysics;

/// The car that the player drives; throws a CaseFailure if there is none.
const CarPhysics& DrivenCar();

/// Drives the car that the player is in, with a gamepad. Speeds are in km/h.
class CarPilot : public Pilot {
 public:
  using Pilot::Pilot;

  /// m/s² across that it counts on in a bend: what any car holds, unless a race asks for more.
  float Grip = 4.5f;

  /// Along a line of points on the road, keeping to its lane, `lanes` metres right of each point,
  /// until it has passed the last. It slows for the bends ahead and drives as one does in
  /// traffic: it follows the car in front, waits for one that crosses, and goes round one that
  /// stays standing away from junctions, slowly, on the other side of the road when that is clear.
  void DriveAlong(const std::vector<Vec3>& road, const std::vector<float>& lanes, float kmh = 90);
  /// Straight at a point, until it is within `reach` metres of it.
  void DriveTo(Vec3 point, float kmh = 25, float reach = 4);
  /// Round on a full lock to the right, slowly, until it faces that way.
  void TurnRound(float heading);
  /// Brakes to a standstill.
  void Stop();

  /// The most that it has strayed from the middle of the lane that it keeps to, in metres.
  float Straying() const { return straying_; }

 private:
  void LetGo() override;
  /// Holds the stick for a speed and a bearing; when the car is stuck against something, it
  /// backs away first.
  void Go(float kmh, float bearing);

  float straying_ = 0;
  double stuck_since_ = -1;  ///< game seconds
  double backing_until_ = 0;
  double around_until_ = 0;     ///< it steers past what stopped it
  double standing_since_ = -1;  ///< game seconds: the car in front has stood since then
  double blocked_since_ = -1;   ///< and a car in front has kept it from turning away
  float side_ = 1;              ///< the way round, right positive
};

}  // namespace vandrel
