#pragma once

#include <vector>

#include "content/vehicles/cars/car_design.h"
#include "content/vehicles/vehicle_model.h"

namespace vandrel {

/// "Body", "DoorLeft", the panels that may come off ("Panel" then the side, "R" or "L"), the
/// "Steering" wheel and the four road wheels "Wheel" front left, front right, rear left, rear
/// right.
std::vector<ModelPart> PartsOf(const CarDesign& design);

}  // namespace vandrel
