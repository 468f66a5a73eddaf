/*
 * Reaches the car table through one fleet, built on first use, which supplies every design and
 * shared model handed out here.
 */
#include "content/vehicles/cars/car.h"

#include "content/vehicles/cars/car_shapes.h"
#include "content/vehicles/fleet.h"

namespace vandrel {
namespace {

// If loading throws, the static stays unset and the next call tries again.
const Fleet<CarDesign, Config::CarEnum>& TheFleet() {
  static const Fleet<CarDesign, Config::CarEnum> fleet(ReadCars(Table::Load("vehicles/cars.json")));
  return fleet;
}

}  // namespace

const CarDesign& DesignOf(Config::CarEnum id) { return TheFleet().DesignOf(id); }

CarModel AddCarModel(Object& parent, Config::CarEnum id) {
  const VehicleModel& parts = TheFleet().ModelOf(id);
  Object& frame = parent.AddChild("Frame");
  parts.AddTo(frame);
  return {parts, frame};
}

void PrepareCars() { TheFleet().Prepare(); }

void AddCarEntries(Object& shelf) {
  TheFleet().AddEntries<VehicleOneCar>(shelf, BuildCar, AddCarModel);
}

}  // namespace vandrel
