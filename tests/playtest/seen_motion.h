#pragma once

#include <deque>
#include <utility>

#include "platform/math.h"

// What a person gathers of how their vehicle moves and turns: not a rate that anything shows, but
// how far it has come, or the view has swung, between their own recent looks at it.

namespace vandrel {

/// One thing that a pilot watches: an angle in degrees, such as the heading or the nose's height
/// above the horizon, or a place in metres, such as where the vehicle is.
template <typename Value>
class Seen {
 public:
  /// Per second, how fast it has been changing, from `seen` now and the looks of the last tenth of
  /// a second; nothing at the first look, or after a while of not looking.
  Value Look(Value seen);

 private:
  std::deque<std::pair<double, Value>> looks_;  ///< game seconds, what was seen
};

using SeenTurning = Seen<float>;
using SeenMotion = Seen<Vec3>;

/// The velocity that a pilot goes by: at the keyboard, how it has seen `position` move; with a
/// gamepad, the `velocity` that the game has.
Vec3 Motion(SeenMotion& seen, Vec3 position, Vec3 velocity);
/// The same for how fast it goes, metres a second: seen, or the `speed` that the game has.
float Pace(SeenMotion& seen, Vec3 position, float speed);

}  // namespace vandrel
