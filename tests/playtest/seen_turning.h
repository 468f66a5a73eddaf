#pragma once

#include <deque>
#include <utility>

// What a person gathers of their vehicle's turning: not a rate that anything shows, but how far
// the view has swung between their own recent looks at it.

namespace vandrel {

/// One angle that a pilot watches, such as the heading or the nose's height above the horizon.
class SeenTurning {
 public:
  /// Degrees a second at which it has been changing, from `degrees` now and the looks of the last
  /// tenth of a second; 0 at the first look, or after a while of not looking.
  float Look(float degrees);

 private:
  std::deque<std::pair<double, float>> looks_;  ///< game seconds, degrees
};

}  // namespace vandrel
