#pragma once

#include "content/island/atlas.h"
#include "playtest/pilot.h"

namespace vandrel {

/// How to fly a leg.
struct FlightStyle {
  float Throttle = 1;    ///< the share of its top speed; it flies no slower than about 0.55
  float Clearance = 50;  ///< metres kept above all that lies ahead; at 0 it does not look
};

/// Flies the aeroplane that the player is in.
class AeroplanePilot : public Pilot {
 public:
  using Pilot::Pilot;

  // On the ground or the water

  void StartEngine();
  /// Straight there, and rolling on.
  void TaxiTo(Vec3 point, float reach = 10);
  void StopAt(Vec3 point);
  void Stop();
  /// Joins the strip, lines up the way that leaves more room, and climbs out with the gear up.
  void TakeOff(const Runway& strip);
  /// The same from where it stands, straight ahead.
  void TakeOffAhead();

  // In the air

  /// Until it is within `reach` metres of the point, seen from above.
  void FlyTo(Vec3 point, FlightStyle style = {}, float reach = 30);
  /// Joins the line and follows it, heights too, until it has passed `to`.
  void FlyAlong(Vec3 from, Vec3 to, FlightStyle style = {});
  /// Comes in over the strip's threshold, going round again if need be, and returns at touchdown.
  void Land(const Runway& strip);
  /// Does nothing in an aeroplane whose gear cannot be moved.
  void SetGear(bool down);

  // For plans of their own, to steer by in Until

  static void SteerAt(Vec3 point, FlightStyle style = {});
  static void SteerAlong(Vec3 from, Vec3 to, FlightStyle style = {});

 private:
  void LetGo() override;
  void RollAndClimb(const Pose& line);
  void FlyToFinal(const Runway& strip);
  /// `parked` is how far in it must touch down to pass what it has seen on the strip.
  bool FlyFinal(const Runway& whole, float& parked);
};

/// The strip from whichever end is nearer to the point.
Runway FromNearerEnd(const Runway& strip, Vec3 point);

}  // namespace vandrel
