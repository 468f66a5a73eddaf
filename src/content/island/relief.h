#pragma once

#include "content/island/atlas.h"
#include "content/island/grid.h"

namespace vandrel::landscaping {

/// The heights of the land as nature left it, from land.json.
Grid<float> ShapeRelief(const Table& land);

/// The lakes of land.json.
std::vector<Atlas::Lake> ChartLakes(const Table& land);

}  // namespace vandrel::landscaping
