#pragma once

#include "content/kit/table.h"
#include "platform/scene.h"

namespace vandrel {

class AeroplaneMission;
class AircraftAI;
class CheckPoint;

/// One for each id of the table's "passengers", who look like those characters. They walk to the
/// left of the aeroplane at its spawn, and away from it wherever it stops.
void AddPassengers(AeroplaneMission& script, const Table& mission);

struct ComputerFlight {
  AircraftAI& Aircraft;  ///< it waits at the start of its path
  CheckPoint& Path;
};

/// {"aeroplane": id, "speed": m/s, "path": [spots]}, and maybe "pick_up" (the share of its speed
/// that it gains in a second). A node may add "gear": "up" or "down", "release": true and "reach".
ComputerFlight AddComputerFlight(Object& parent, const Table& flight);

}  // namespace vandrel
