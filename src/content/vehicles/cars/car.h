#pragma once

#include "content/vehicles/cars/car_design.h"
#include "core/config.h"

namespace vandrel {

class VehicleModel;
class WaypointDriver;

/// Read from the table when first asked for. Throws a TableError for a broken one.
const CarDesign& DesignOf(Config::CarEnum id);

/// A car as it is seen, with nothing that drives or collides.
struct CarModel {
  const VehicleModel& Parts;
  Object& Frame;
};

/// For menus and props too. `parent` is at the hubs' height, which stands -DesignOf(id).Ground
/// above the road.
CarModel AddCarModel(Object& parent, Config::CarEnum id);

/// Fills the root of a car that the player can drive.
void BuildCar(Object& root, Config::CarEnum id);

/// Fills the root of a car that drives itself along waypoints once its engine is started: for
/// races and chases.
WaypointDriver& BuildRoadCar(Object& root, Config::CarEnum id);

void PrepareCars();
void AddCarEntries(Object& shelf);

}  // namespace vandrel
