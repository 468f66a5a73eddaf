#pragma once

#include <filesystem>
#include <vector>

#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// A restless player on every screen for `minutes` of game time: random keys, sticks, triggers and
/// presses, now and then walking up to a vehicle. One case for each of `seeds` seeds, from the
/// settings' own. Each starts by spawns drawn from all of them, as a player who quit there, and now
/// and then quits to come back elsewhere. Fails on a fault, a NaN, a screen with no way on, or
/// memory that keeps growing. Each case leaves what it entered in the folder `tally`.
std::vector<Case> MonkeyTrials(const PlaySettings& settings, int seeds, float minutes,
                               const std::filesystem::path& tally);

/// One line: the vehicles and missions that the cases of `tally` entered between them, and those
/// that none did.
void PrintMonkeyTally(const std::filesystem::path& tally);

}  // namespace vandrel
