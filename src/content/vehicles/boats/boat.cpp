#include "content/vehicles/boats/boat.h"

#include "content/vehicles/boats/boat_shapes.h"
#include "content/vehicles/fleet.h"

namespace vandrel {
namespace {

const Fleet<BoatDesign>& TheFleet() {
  static const Fleet fleet(ReadBoats(Table::Load("vehicles/boats.json")));
  return fleet;
}

size_t IndexOf(Config::BoatEnum id) { return static_cast<size_t>(id) - kFirstBoat; }

}  // namespace

const BoatDesign& DesignOf(Config::BoatEnum id) { return TheFleet().Designs.at(IndexOf(id)); }
const VehicleModel& ModelOf(Config::BoatEnum id) { return TheFleet().Models.at(IndexOf(id)); }

Object& AddBoatModel(Object& parent, Config::BoatEnum id) {
  Object& frame = parent.AddChild("Frame");
  ModelOf(id).AddTo(frame);
  return frame;
}

void PrepareBoats() { TheFleet().Prepare(); }

void AddBoatEntries(Object& shelf) {
  for (const BoatDesign& design : TheFleet().Designs) {
    const auto id = static_cast<Config::BoatEnum>(design.Listing.Id);
    AddEntry<VehicleOneBoat>(
        shelf, design.Listing, [id](Object& root) { BuildBoat(root, id); },
        [id](Object& parent) { AddBoatModel(parent, id); });
  }
}

}  // namespace vandrel
