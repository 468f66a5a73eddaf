#pragma once

#include <vector>

#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// A lock of each kind in the vehicle picker and in the character picker, opened from its button
/// or left shut.
std::vector<Case> UnlockTrials(const PlaySettings& settings);

}  // namespace vandrel
