#pragma once

#include "content/vehicles/boats/boat_design.h"
#include "platform/audio.h"

namespace vandrel {

/// The engine's loop at full throttle; the boat lowers its pitch towards idle.
AudioClip BoatEngineLoop(const DriveDesign& drive);

}  // namespace vandrel
