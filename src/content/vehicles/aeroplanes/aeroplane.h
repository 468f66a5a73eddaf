#pragma once

#include <vector>

#include "content/vehicles/aeroplanes/aeroplane_design.h"
#include "core/config.h"

namespace vandrel {

class Animator;
class VehicleModel;

/// Read from the table when first asked for. Throws a TableError for a broken one.
const AeroplaneDesign& DesignOf(Config::AircraftEnum id);

/// An aeroplane as it is seen, with nothing that flies or collides.
struct AeroplaneModel {
  const VehicleModel& Parts;
  Object& Stance;  ///< tips a taildragger onto its tail; level it for flight
  Object& Frame;   ///< the design's space, inside Stance
  /// Null unless the gear retracts. It is down until "GearOn" is played: from 1 at a "SpeedGear" of
  /// -1 to raise it. The curve "Down" is 0 once it is stowed.
  Animator* Gear;

  // Propellers spin about their own z. Their blurs and the flames start hidden.
  std::vector<Ref<Object>> Blades, Blurs, Flames;
};

/// For the computer's aircraft and for menus too. `parent` is at its centre of mass, which stands
/// -DesignOf(id).Gear.Ground above the ground.
AeroplaneModel AddAeroplaneModel(Object& parent, Config::AircraftEnum id);

/// Fills the root of an aeroplane that the player can fly.
void BuildAeroplane(Object& root, Config::AircraftEnum id);

void PrepareAeroplanes();
void AddAeroplaneEntries(Object& shelf);

}  // namespace vandrel
