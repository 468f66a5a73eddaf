#pragma once

#include <vector>

#include "content/vehicles/boats/boat_design.h"
#include "content/vehicles/vehicle_model.h"

namespace vandrel {

/// "Hull", "Glass", and what moves: "Motor" for an outboard (turned about its mount), "Fan" (spun
/// about its z) and "Scanner" (about its y).
std::vector<ModelPart> PartsOf(const BoatDesign& design);

}  // namespace vandrel
