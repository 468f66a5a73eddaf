#pragma once

#include <string>
#include <vector>

#include "content/island/atlas.h"

namespace vandrel {

/// One road of a way across the island, in the direction that it is driven.
struct RoadLeg {
  const Road* Along;
  bool Forwards;  ///< from its first point to its last
};

/// The shortest way along the roads between two junctions, by name; empty when there is none.
std::vector<RoadLeg> RouteBetween(const std::string& from, const std::string& to);

/// The points of the legs, in the order in which they are driven.
std::vector<Vec3> PointsOf(const std::vector<RoadLeg>& route);

/// For each of those points, how far right of the road's middle the middle of its right half lies.
std::vector<float> LanesOf(const std::vector<RoadLeg>& route);

/// Whether it crosses water or a valley on a bridge.
bool IsBridged(const Road& road);

}  // namespace vandrel
