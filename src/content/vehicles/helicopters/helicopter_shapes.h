#pragma once

#include "content/vehicles/helicopters/helicopter_design.h"
#include "content/vehicles/vehicle_model.h"

namespace vandrel {

/// The parts, which refer to `design`: "Fuselage", "Canopy", "Tail", "Gear", and a "MainRotor" or
/// "TailRotor" with a "Blur" for each rotor. Rotors are hidden, to keep them out of the outline
/// that is traced for the shadow.
std::vector<ModelPart> PartsOf(const HelicopterDesign& design);

/// The blades, flat and seen from above, round the origin.
MeshBuilder SculptRotorShadow(const RotorDesign& rotor);

}  // namespace vandrel
