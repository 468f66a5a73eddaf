#pragma once

#include "platform/scene.h"

namespace vandrel {

/// Sculpts every vehicle's meshes, once for the process. Any thread may call it, to have the work
/// done before a scene that is drawn is built.
void PrepareVehicles();

/// Adds the VehicleManager, with an entry for each row of the tables in assets/vehicles.
void AddVehicleCatalogue(Object& scene);

}  // namespace vandrel
