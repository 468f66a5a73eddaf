#pragma once

#include "playtest/aeroplane_pilot.h"
#include "playtest/missions/mission_run.h"

// Legs that the plans of aeroplane missions share.

namespace vandrel {

/// Works the checklist if there is one, and takes off straight ahead.
AeroplanePilot Depart(MissionRun& run);

/// Through the middle of something that vanishes when it is touched: a star or a ring.
void FlyThrough(AeroplanePilot& pilot, const Ref<Object>& mark, FlightStyle style = {0.8f, 0});

/// The runway of the mission's "finish", from the end that is nearer to the aeroplane.
Runway FinishRunway(const MissionRun& run);

/// Lands there and stops in the end zone.
void Arrive(MissionRun& run, AeroplanePilot& pilot);

}  // namespace vandrel
