#pragma once

#include "platform/math.h"

namespace vandrel {

/// Whether a point is on the screen, and not hidden behind the land or anything built on it.
bool InSight(Vec3 point);

}  // namespace vandrel
