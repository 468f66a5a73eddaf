#include "content/vehicles/cars/car.h"

#include "content/vehicles/cars/car_shapes.h"
#include "content/vehicles/fleet.h"

namespace vandrel {
namespace {

const Fleet<CarDesign>& TheFleet() {
  static const Fleet fleet(ReadCars(Table::Load("vehicles/cars.json")));
  return fleet;
}

size_t IndexOf(Config::CarEnum id) { return static_cast<size_t>(id) - kFirstCar; }

}  // namespace

const CarDesign& DesignOf(Config::CarEnum id) { return TheFleet().Designs.at(IndexOf(id)); }

CarModel AddCarModel(Object& parent, Config::CarEnum id) {
  const VehicleModel& parts = TheFleet().Models.at(IndexOf(id));
  Object& frame = parent.AddChild("Frame");
  parts.AddTo(frame);
  return {parts, frame};
}

void PrepareCars() { TheFleet().Prepare(); }

void AddCarEntries(Object& shelf) {
  for (const CarDesign& design : TheFleet().Designs) {
    const auto id = static_cast<Config::CarEnum>(design.Listing.Id);
    AddEntry<VehicleOneCar>(
        shelf, design.Listing, [id](Object& root) { BuildCar(root, id); },
        [id](Object& parent) { AddCarModel(parent, id); });
  }
}

}  // namespace vandrel
