#pragma once

#include <vector>

#include "playtest/pilot.h"

namespace vandrel {

class BoatPhysics;

/// Throws a CaseFailure when the player is not in one.
const BoatPhysics& FlownBoat();

/// Steers the boat that the player is in with the left stick: up is the throttle, across is the
/// rudder.
class BoatPilot : public Pilot {
 public:
  using Pilot::Pilot;

  /// Until it is within `reach` metres of the point, at `speed` m/s, and no faster than its cap.
  void SailTo(Vec3 point, float speed, float reach = 20);
  /// Round the points in turn, and back to the first.
  void SailRound(const std::vector<Vec3>& points, float speed);
  /// Slows down on the way, and comes to rest within `reach` metres of the point.
  void StopAt(Vec3 point, float reach = 3);
  /// Until it is nearly still, wherever it is.
  void Stop();

  // For plans of their own, to steer by in Until

  /// Its nose at the point, at that forward speed in m/s (backwards when negative).
  static void SteerAt(Vec3 point, float speed);

 private:
  void LetGo() override;
};

/// Of open water deep enough for every boat, with nothing standing in it.
bool IsOpenWater(Vec3 point);

}  // namespace vandrel
