/*
 * Gathers the catalogue's active entries into one list per kind on waking, then looks them up by
 * id or by kind.
 */
#include "vehicles/vehicle_manager.h"

namespace vandrel {
namespace {

template <class Kind>
std::vector<Ref<VehicleOne>> EntriesBelow(const Object& catalogue) {
  const std::vector<Kind*> entries = catalogue.GetAllBelow<Kind>(Object::Search::Active);
  return {entries.begin(), entries.end()};
}

}  // namespace

void VehicleManager::OnWake() {
  Config::MyVehicleManager = this;
  AllAircrafts = EntriesBelow<VehicleOneAirplane>(Owner());
  AllCars = EntriesBelow<VehicleOneCar>(Owner());
  AllHelicopters = EntriesBelow<VehicleOneHelicopter>(Owner());
  AllBoats = EntriesBelow<VehicleOneBoat>(Owner());
}

VehicleOne& VehicleManager::GetVehicleFromID(int id) const {
  // Ids are compared across all kinds, so if two share a number, the earlier list wins.
  for (const auto* list : {&AllAircrafts, &AllCars, &AllHelicopters, &AllBoats}) {
    for (const Ref<VehicleOne>& entry : *list) {
      if (entry->GetID() == id) return *entry;
    }
  }
  return *AllAircrafts.at(0);
}

const std::vector<Ref<VehicleOne>>& VehicleManager::GetAllVehicle(
    Config::VehicleTypeEnum kind) const {
  // The array must keep the order of VehicleTypeEnum. It holds pointers to the members, so the
  // returned reference outlives it.
  return *std::array{&AllAircrafts, &AllCars, &AllHelicopters, &AllBoats}.at(
      static_cast<size_t>(kind));
}

}  // namespace vandrel
