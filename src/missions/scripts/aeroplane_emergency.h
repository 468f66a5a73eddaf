#pragma once

#include "missions/scripts/aeroplane_mission.h"

namespace vandrel {

/// A passenger flight in which something fails a while after the take-off: an alarm sounds, a
/// trail of smoke follows the aeroplane and the map points to where it must now come down.
class AeroplaneEmergency : public AeroplaneMission {
 public:
  Ref<Object> DestinationPos1;  ///< where the flight was planned to go
  Ref<Object> DestinationPos2;  ///< where it must now come down
  Ref<AudioSource> audioWarning;
  Ref<AudioSource> audioDetach;
  Ref<Object> SmokeEffect;  ///< a trail of smoke, hidden until the failure

  /// -1 waits for the take-off, 0 counts down to the failure, 1 has failed.
  int stepWarning = -1;

  /// Bound to nothing by default; scene data may silence the alarm with it.
  void StopWarning();

 protected:
  /// Seconds from the first take-off to the failure.
  virtual float FailureDelay() const = 0;
  /// What fails. The phase is 1 by then, and the smoke is out.
  virtual void Fail() = 0;

  /// Shows the first marker and hides the second.
  void MarkPlannedRoute();
  /// Shows the second marker, points the map at it and hides the first.
  void MarkEmergencyRoute();

  /// For ApplyRules, after its own test for success.
  void WatchForFailure();
  void OnFinished(bool won) override;

 private:
  void ActiveWarning();
  void TrailSmoke();
};

}  // namespace vandrel
