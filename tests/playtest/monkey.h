#pragma once

#include <vector>

#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// A restless player on every screen for `minutes` of game time: random keys, sticks, triggers and
/// presses, now and then walking up to a vehicle. One case for each of `seeds` seeds, from the
/// settings' own. Fails on a fault, a NaN, a screen with no way on, or memory that keeps growing.
std::vector<Case> MonkeyTrials(const PlaySettings& settings, int seeds, float minutes);

}  // namespace vandrel
