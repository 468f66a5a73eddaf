#pragma once

#include <memory>

#include "content/island/atlas.h"
#include "platform/traffic.h"

namespace vandrel {

/// A lane each way along every road of the island but the race circuit, joined at the junctions.
/// A car turns back only where a road ends alone.
std::shared_ptr<const TrafficLanes> IslandLanes(const Atlas& island);

}  // namespace vandrel
