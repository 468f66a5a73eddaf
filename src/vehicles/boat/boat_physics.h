#pragma once

#include "vehicles/vehicle_physics.h"

namespace vandrel {

/// A motor boat.
class BoatPhysics : public VehiclePhysics {
 public:
  void InputMotor(float /*force*/) {}
  void InputSteer(float /*force*/) {}
};

}  // namespace vandrel
