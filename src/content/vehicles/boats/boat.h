#pragma once

#include "content/vehicles/boats/boat_design.h"
#include "core/config.h"

namespace vandrel {

class BoatPhysics;
class VehicleModel;

/// Read from the table when first asked for. Throws a TableError for a broken one.
const BoatDesign& DesignOf(Config::BoatEnum id);
const VehicleModel& ModelOf(Config::BoatEnum id);

/// For menus and props too. `parent` floats at the waterline.
Object& AddBoatModel(Object& parent, Config::BoatEnum id);

/// Fills the root of a boat that the player can drive.
void BuildBoat(Object& root, Config::BoatEnum id);

/// Fills the root of a race's rival, which a BoatAI added to the BoatPhysics's object drives.
/// Its body is on the player's layer: move it off.
BoatPhysics& BuildRacingBoat(Object& root, Config::BoatEnum id);

void PrepareBoats();
void AddBoatEntries(Object& shelf);

}  // namespace vandrel
