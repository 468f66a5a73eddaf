#pragma once

#include "playtest/helicopter_pilot.h"
#include "playtest/missions/mission_run.h"

// Legs that the plans of helicopter missions share.

namespace vandrel {

/// Works the checklist if there is one, starts the engine and lifts off.
HelicopterPilot LiftOff(MissionRun& run);

/// Through the middle of something that vanishes when it is touched: a star or a ring.
void FlyThrough(HelicopterPilot& pilot, const Ref<Object>& mark, HoverStyle style = {30, 6});

/// Sets it down in the middle of the mission's "finish".
void LandAtFinish(MissionRun& run, HelicopterPilot& pilot);

}  // namespace vandrel
