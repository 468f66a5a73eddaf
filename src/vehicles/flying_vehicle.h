#pragma once

#include "vehicles/vehicle_physics.h"

namespace vandrel {

class ExplodeAll;
class LightsManager;
class WaterSplash;

/// What aeroplanes and helicopters share: lights, crash effects, an action button, and a pilot who
/// can bail out.
class FlyingVehicle : public VehiclePhysics {
 public:
  Ref<LightsManager> thisLights;
  Ref<ExplodeAll> ExplodeAircraft;
  Ref<WaterSplash> WatterSplash;

  bool IsJumpingOut = false;
  Event<bool> onActionBT;  ///< the mission's action button, pressed or released

  void InputAction(bool on) const { onActionBT.Raise(on); }

  /// Lifts the exit clear of the vehicle, and lets it fly on empty until it crashes.
  virtual void JumpOut() = 0;

  /// Hides the explosion.
  void Restart();

 protected:
  /// Offers the jump-out button while there is room to fall.
  void OfferJumpOut() const;

  /// Shows `hint` on the first three boardings, which are counted under `key`.
  static void ShowStartHint(Object& hint, const char* key);

  /// For a step of `dt` seconds with nobody flying it: carries it on at JumpOutSpeed, which loses
  /// that share of itself a second.
  void Coast(Vec3 direction, float slowing, float dt);
  /// For a step of `dt` seconds without lift: pulls it down harder and harder, by up to `most`
  /// m/s² more.
  void FallFaster(float most, float dt);

  float JumpOutSpeed = 0;
  float CountMaxFreefall = 0;
};

}  // namespace vandrel
