#pragma once

#include <string>

#include "platform/scene.h"

namespace vandrel {

/// A banner with `words` on both faces, on a line that trails behind whatever aeroplane the player
/// flies.
Object& AddTowedBanner(Object& parent, const std::string& words);

}  // namespace vandrel
