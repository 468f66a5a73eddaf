#pragma once

#include <compare>
#include <map>

#include "content/island/plan.h"
#include "content/island/square.h"

namespace vandrel::landscaping {

/// All that never moves, sorted by square of the island, finish and sight.
class Statics {
 public:
  struct Key {
    Sight Seen;
    int X, Z;
    Finish Surface;

    auto operator<=>(const Key&) const = default;
  };

  /// The plan's props, paving, markings, roads and wires. The plan must outlive them.
  explicit Statics(const Plan& plan);
  Statics() = default;

  /// Adds a face of paving or paint, which is convex and runs clockwise from above.
  void Lay(std::span<const Vec3> corners, Color paint, Finish surface, Sight seen);

  std::map<Key, Square> Squares;
  std::map<std::pair<int, int>, std::vector<GlowPoint>> Lamps;  ///< by square

 private:
  Square& At(Vec3 place, Finish surface, Sight seen);
  void Add(const Prop& prop);
  void Add(const Slab& slab);
  void Add(const PowerLine& line);
  void Add(const GlowPoint& lamp);
};

}  // namespace vandrel::landscaping
