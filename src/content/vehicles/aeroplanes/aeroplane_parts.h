#pragma once

#include "content/vehicles/aeroplanes/aeroplane_design.h"
#include "content/vehicles/vehicle_model.h"

namespace vandrel {

/// The parts, which refer to `design`. Where there are several of a name, the right comes first:
/// "Fuselage", "Canopy", "Wing", "Aileron", "Tailplane", "Elevator", "Fin", "Rudder", "Blades",
/// "Blur", "Flame", "Leg0" (the nose or tail leg), "Leg1" and so on, "Steering" and "Wheels".
std::vector<ModelPart> PartsOf(const AeroplaneDesign& design);

/// Degrees, negative, by which a taildragger's nose is raised when it stands; 0 for any other.
float StandingPitch(const Undercarriage& gear);

/// The point that it tips about to stand so.
Vec3 StandingPivot(const Undercarriage& gear);

}  // namespace vandrel
