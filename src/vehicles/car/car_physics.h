#pragma once

#include "vehicles/vehicle_physics.h"

namespace vandrel {

/// A car.
class CarPhysics : public VehiclePhysics {
 public:
  void InputMotor(float /*force*/) {}
  void InputSteer(float /*force*/) {}
  void InputBreak(float /*force*/) {}
  void InputNos(bool /*nos*/) {}
  bool isDoorLeftDestroyed() const { return false; }
};

}  // namespace vandrel
