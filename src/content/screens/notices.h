#pragma once

#include "platform/scene.h"

// What shows for a moment and goes away by itself.

namespace vandrel {

void AddToasts(Object& scene);

/// Symbols that burst from the middle of a canvas and fly to its top left corner.
Template FlyingCoins();
Template FlyingStars();

Template FreeFlightPay();
Template StarFoundNotice();
Template AchievementBanner();

}  // namespace vandrel
