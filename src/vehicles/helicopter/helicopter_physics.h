#pragma once

#include "vehicles/flying_vehicle.h"

namespace vandrel {

/// A helicopter.
class HelicopterPhysics : public FlyingVehicle {
 public:
  bool IsOnGround = true;

  void InputThrust(float /*force*/) {}
  void InputForward(float /*force*/) {}
  void InputTurn(float /*force*/) {}
  void InputStrafe(float /*force*/) {}
};

}  // namespace vandrel
