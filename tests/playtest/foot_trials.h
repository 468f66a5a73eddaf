#pragma once

#include "playtest/play_settings.h"
#include "playtest/runner.h"

namespace vandrel {

/// Puts the character and its pilot through an obstacle course, and through glides to a mark.
std::vector<Case> FootTrials(const PlaySettings& settings);

}  // namespace vandrel
