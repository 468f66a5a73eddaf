#pragma once

#include "content/island/prepared.h"
#include "platform/scene.h"

namespace vandrel::landscaping {

/// The layer whose culling distance suits a sight.
int LayerOf(Sight seen);

/// The solids of every prop, and whole those that a vehicle can knock about.
void AddProps(Object& parent, const PreparedIsland& island);

}  // namespace vandrel::landscaping
