#pragma once

#include <functional>

#include "platform/math.h"

namespace vandrel {

/// Plays the character with a gamepad. Each manoeuvre returns when it is done, with the stick let
/// go, and throws a CaseFailure if the character dies or takes too long.
class FootPilot {
 public:
  /// `next_frame` runs the game for one frame.
  explicit FootPilot(std::function<void()> next_frame) : next_frame_(std::move(next_frame)) {}

  /// Walks to within `reach` metres of the point, seen from above, round whatever is in the way.
  void WalkTo(Vec3 point, float reach = 1);
  /// Walks towards the point until `arrived` holds.
  void WalkTowards(Vec3 point, const std::function<bool()>& arrived);
  /// Jumps on the spot, and waits for the landing.
  void Jump();
  /// From a fall or a glide: opens the canopy, flies to the point and comes down as near as it can.
  void GlideTo(Vec3 point);
  /// Holds the stick for one frame of a glide, so as to reach the point at its height.
  void SteerGliderAt(Vec3 point);

 private:
  /// Runs `steer` before each frame until `done` holds.
  void Until(const char* doing, float seconds, const std::function<bool()>& done,
             const std::function<void()>& steer);
  void PressJumpButton();
  /// The clear heading that is nearest to the way to the point.
  float FindWay(Vec3 point);

  std::function<void()> next_frame_;
  float detour_side_ = 0;  ///< the side on which it is passing an obstacle, or 0
};

}  // namespace vandrel
