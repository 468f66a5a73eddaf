#pragma once

#include "content/island/plan.h"

namespace vandrel::landscaping {

class Statics;

/// The surface of every road and junction, to drive on.
Mesh RoadSurfaces(const Plan& plan);

/// The same surfaces with their markings.
void DrawRoads(Statics& statics, const Plan& plan);

/// Of unit length and level, to the right of a road at one of its points.
Vec3 AcrossRoad(const Road& road, size_t point);

}  // namespace vandrel::landscaping
