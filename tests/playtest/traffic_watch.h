#pragma once

#include <set>

#include "platform/math.h"
#include "platform/traffic.h"
#include "playtest/runner.h"

namespace vandrel {

/// Looks at the ambient traffic after each frame, and sums up what it saw.
class TrafficWatch {
 public:
  void Look();
  /// Adds "cars", "real_cars", "stuck_cars", "crashed_cars", "touching", "min_gap_m" and
  /// "lowest_below_ground_m" to the line.
  void Report(Figures& figures) const;

  int MostCars() const { return most_cars_; }
  int Stuck() const { return static_cast<int>(stuck_.size()); }
  int Touching() const { return touching_; }
  float Lowest() const { return lowest_; }

 private:
  Ref<TrafficSpawner> spawner_;
  int most_cars_ = 0;
  int most_real_ = 0;      ///< near the player, on their wheels
  std::set<int> stuck_;    ///< cars that stood still for a minute, crashed ones aside
  std::set<int> crashed_;  ///< by id
  int touching_ = 0;       ///< frames in which two cars' footprints overlapped
  float min_gap_ = kInfinity;
  float lowest_ = 0;  ///< metres that a car's origin has been below the road or the ground
};

}  // namespace vandrel
