#pragma once

#include <optional>

#include "playtest/pilot.h"

namespace vandrel {

/// How to fly a leg in a helicopter.
struct HoverStyle {
  float Speed = 100;     ///< m/s at most
  float Clearance = 25;  ///< metres kept above all that lies ahead; at 0 it does not look
  /// Where the nose points; with none it faces the way that it goes, unless it is nearly there.
  std::optional<float> Facing;
};

/// Flies the helicopter that the player is in. Points are for its centre of mass.
class HelicopterPilot : public Pilot {
 public:
  using Pilot::Pilot;

  void StartEngine();
  /// Starts the engine if need be, and climbs straight up.
  void LiftOff(float height = 10);

  /// Until it is within `reach` metres of the point, seen from above. It does not slow down for it.
  void FlyTo(Vec3 point, HoverStyle style = {}, float reach = 15);
  /// Joins the line and follows it, heights too, until it has passed `to`.
  void FlyAlong(Vec3 from, Vec3 to, HoverStyle style = {});
  /// Until it is nearly still within `reach` metres of the point, which may be lower than the
  /// clearance: it comes down to it from above.
  void HoverAt(Vec3 point, float reach = 1, HoverStyle style = {});
  /// Sets it down on a point of the ground, and gives the m/s at which it touched.
  float LandAt(Vec3 ground, HoverStyle style = {});

  // For plans of their own, to steer by in Until

  static void SteerAt(Vec3 point, HoverStyle style = {});
  static void SteerAlong(Vec3 from, Vec3 to, HoverStyle style = {});
  /// Goes to the point and stays there, or keeps station on one that moves at `velocity`.
  static void SteerToHover(Vec3 point, HoverStyle style = {}, Vec3 velocity = kZero);

 private:
  void LetGo() override;
};

}  // namespace vandrel
