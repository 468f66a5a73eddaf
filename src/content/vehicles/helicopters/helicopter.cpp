#include "content/vehicles/helicopters/helicopter.h"

#include "content/vehicles/fleet.h"
#include "content/vehicles/helicopters/helicopter_shapes.h"

namespace vandrel {
namespace {

const Fleet<HelicopterDesign>& TheFleet() {
  static const Fleet fleet(ReadHelicopters(Table::Load("vehicles/helicopters.json")));
  return fleet;
}

size_t IndexOf(Config::HeliEnum id) { return static_cast<size_t>(id) - kFirstHelicopter; }

}  // namespace

const HelicopterDesign& DesignOf(Config::HeliEnum id) { return TheFleet().Designs.at(IndexOf(id)); }

HelicopterModel AddHelicopterModel(Object& parent, Config::HeliEnum id) {
  const VehicleModel& parts = TheFleet().Models.at(IndexOf(id));
  Object& frame = parent.AddChild("Frame");
  parts.AddTo(frame);

  HelicopterModel model{.Parts = parts,
                        .Frame = frame,
                        .Rotors = PartsNamed(frame, "MainRotor"),
                        .TailRotor = frame.FindChild("TailRotor"),
                        .Blurs = PartsNamed(frame, "Blur")};
  for (const Ref<Object>& rotor : model.Rotors) rotor->SetActive(true);
  if (model.TailRotor) model.TailRotor->SetActive(true);
  return model;
}

void PrepareHelicopters() { TheFleet().Prepare(); }

void AddHelicopterEntries(Object& shelf) {
  for (const HelicopterDesign& design : TheFleet().Designs) {
    const auto id = static_cast<Config::HeliEnum>(design.Listing.Id);
    AddEntry<VehicleOneHelicopter>(
        shelf, design.Listing, [id](Object& root) { BuildHelicopter(root, id); },
        [id](Object& parent) { AddHelicopterModel(parent, id); });
  }
}

}  // namespace vandrel
