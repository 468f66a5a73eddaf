#pragma once

#include "platform/sky.h"

namespace vandrel {

/// The island's skies and weathers, from sky.json.
Climate LoadClimate();

}  // namespace vandrel
