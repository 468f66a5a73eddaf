/*
 * Keeps one fleet of boats for the whole program, and answers every request for a design, a model
 * or a menu entry from it. The table is loaded on first use; if that throws, the next call tries
 * again.
 */
#include "content/vehicles/boats/boat.h"

#include "content/vehicles/boats/boat_shapes.h"
#include "content/vehicles/fleet.h"

namespace vandrel {
namespace {

const Fleet<BoatDesign, Config::BoatEnum>& TheFleet() {
  static const Fleet<BoatDesign, Config::BoatEnum> fleet(
      ReadBoats(Table::Load("vehicles/boats.json")));
  return fleet;
}

}  // namespace

const BoatDesign& DesignOf(Config::BoatEnum id) { return TheFleet().DesignOf(id); }
const VehicleModel& ModelOf(Config::BoatEnum id) { return TheFleet().ModelOf(id); }

Object& AddBoatModel(Object& parent, Config::BoatEnum id) {
  Object& frame = parent.AddChild("Frame");
  ModelOf(id).AddTo(frame);
  return frame;
}

void PrepareBoats() { TheFleet().Prepare(); }

void AddBoatEntries(Object& shelf) {
  TheFleet().AddEntries<VehicleOneBoat>(shelf, BuildBoat, AddBoatModel);
}

}  // namespace vandrel
