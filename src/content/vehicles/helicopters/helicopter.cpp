/*
 * Keeps the one fleet of helicopter designs and models, from which both the catalogue and the
 * builders of single helicopters are served. Each function here goes through TheFleet, so
 * whichever is called first loads the table.
 */
#include "content/vehicles/helicopters/helicopter.h"

#include "content/vehicles/fleet.h"
#include "content/vehicles/helicopters/helicopter_shapes.h"

namespace vandrel {
namespace {

const Fleet<HelicopterDesign, Config::HeliEnum>& TheFleet() {
  // A local static is initialised once, even with several threads calling; if reading throws, the
  // next call tries again.
  static const Fleet<HelicopterDesign, Config::HeliEnum> fleet(
      ReadHelicopters(Table::Load("vehicles/helicopters.json")));
  return fleet;
}

}  // namespace

const HelicopterDesign& DesignOf(Config::HeliEnum id) { return TheFleet().DesignOf(id); }

HelicopterModel AddHelicopterModel(Object& parent, Config::HeliEnum id) {
  const VehicleModel& parts = TheFleet().ModelOf(id);
  Object& frame = parent.AddChild("Frame");
  parts.AddTo(frame);

  HelicopterModel model{.Parts = parts,
                        .Frame = frame,
                        .Rotors = PartsNamed(frame, "MainRotor"),
                        .TailRotor = frame.FindChild("TailRotor"),
                        .Blurs = PartsNamed(frame, "Blur")};
  // PartsOf makes the rotors as hidden parts, so they are switched on here, while the blurs stay
  // off.
  for (const Ref<Object>& rotor : model.Rotors) rotor->SetActive(true);
  if (model.TailRotor) model.TailRotor->SetActive(true);
  return model;
}

void PrepareHelicopters() { TheFleet().Prepare(); }

void AddHelicopterEntries(Object& shelf) {
  TheFleet().AddEntries<VehicleOneHelicopter>(shelf, BuildHelicopter, AddHelicopterModel);
}

}  // namespace vandrel
