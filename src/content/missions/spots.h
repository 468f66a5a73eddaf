#pragma once

#include "content/kit/table.h"

namespace vandrel {

/// A place on the island, as tables give one. It is the name of a place, helipad or berth
/// ("city.apron.1"), or an object that starts from one of
///
///     "place": name
///     "runway", "lane", "road" or "route": name, with "along": metres and maybe "reversed": true
///     "between": [spot, spot], with "share": 0 to 1; it faces from the first to the second
///
/// and may go on with "offset": [right, up, ahead], "turn": degrees, and "height": metres above the
/// land or water there.
Pose ReadSpot(const Table& spot);

}  // namespace vandrel
