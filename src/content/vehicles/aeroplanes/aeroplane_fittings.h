#pragma once

#include "content/vehicles/aeroplanes/aeroplane_design.h"

// The meshes of engines, in the aeroplane's space.

namespace vandrel {

/// What stands still, or looks as if it did: a spinner, a fan's cowl and pylon, a nozzle.
MeshBuilder SculptEngine(const Powerplant& engine);
MeshBuilder SculptBlades(const Powerplant& engine);
MeshBuilder SculptBlur(const Powerplant& engine);
MeshBuilder SculptFlame(const Powerplant& engine);

}  // namespace vandrel
