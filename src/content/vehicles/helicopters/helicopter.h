#pragma once

#include <vector>

#include "content/vehicles/helicopters/helicopter_design.h"
#include "core/config.h"

namespace vandrel {

class VehicleModel;

/// Read from the table when first asked for. Throws a TableError for a broken one.
const HelicopterDesign& DesignOf(Config::HeliEnum id);

/// A helicopter as it is seen, with nothing that flies or collides.
struct HelicopterModel {
  const VehicleModel& Parts;
  Object& Frame;

  std::vector<Ref<Object>> Rotors;  ///< they spin about their own y
  Ref<Object> TailRotor;            ///< about its own x; empty when there are two rotors
  std::vector<Ref<Object>> Blurs;   ///< they start hidden
};

/// For menus and props too. `parent` is at its centre of mass, which stands -DesignOf(id).Ground
/// above the ground.
HelicopterModel AddHelicopterModel(Object& parent, Config::HeliEnum id);

/// Fills the root of a helicopter that the player can fly.
void BuildHelicopter(Object& root, Config::HeliEnum id);

void PrepareHelicopters();
void AddHelicopterEntries(Object& shelf);

}  // namespace vandrel
