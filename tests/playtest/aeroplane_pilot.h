#pragma once

#include <functional>

#include "content/island/atlas.h"
#include "platform/input.h"

namespace vandrel {

/// How to fly a leg.
struct FlightStyle {
  float Throttle = 1;    ///< the share of its top speed; it flies no slower than about 0.55
  float Clearance = 50;  ///< metres kept above all that lies ahead; at 0 it does not look
};

/// Flies the aeroplane that the player is in, with a gamepad. Each manoeuvre returns when it is
/// done, with the controls let go, and throws a CaseFailure if it crashes or takes too long.
class AeroplanePilot {
 public:
  /// `next_frame` runs the game for one frame.
  explicit AeroplanePilot(std::function<void()> next_frame) : next_frame_(std::move(next_frame)) {}

  /// While this holds, every manoeuvre returns at once: a mission that has been won, say.
  std::function<bool()> Interrupted = [] { return false; };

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

  // For plans of their own: `steer` is run before each frame until `done` holds.

  void Until(const char* doing, float seconds, const std::function<bool()>& done,
             const std::function<void()>& steer);
  static void SteerAt(Vec3 point, FlightStyle style = {});
  static void SteerAlong(Vec3 from, Vec3 to, FlightStyle style = {});

 private:
  void Tap(Key key);
  void RollAndClimb(const Pose& line);
  void FlyToFinal(const Runway& strip);
  bool FlyFinal(const Runway& strip);

  std::function<void()> next_frame_;
};

/// The strip from whichever end is nearer to the point.
Runway FromNearerEnd(const Runway& strip, Vec3 point);

}  // namespace vandrel
