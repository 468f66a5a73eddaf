#pragma once

#include "vehicles/vehicle_physics.h"

namespace vandrel {

/// Spins a rotor about one of its own axes, until its helicopter crashes.
class HeliRotorController : public Component {
 public:
  enum Axis { X, Y, Z };

  Axis RotateAxis = Y;
  float CoefPale4 = 1;  ///< scales the speed; a negative one turns it the other way
  Ref<VehiclePhysics> myHeli;

  /// In degrees a second.
  float RotarSpeed() const { return _rotarSpeed; }
  void SetRotarSpeed(float speed) { _rotarSpeed = Clamp(speed, 0, 3000); }

  void OnStart() override { angles_ = Owner().LocalEuler(); }

  void OnFrame() override {
    if (!myHeli || myHeli->IsCrashed || _rotarSpeed == 0) return;
    float& angle = angles_[RotateAxis];
    angle = Repeat(angle + _rotarSpeed * CoefPale4 * Time::Delta(), 360);
    Owner().SetLocalEuler(angles_);
  }

 private:
  float _rotarSpeed = 0;
  Vec3 angles_{0};
};

}  // namespace vandrel
