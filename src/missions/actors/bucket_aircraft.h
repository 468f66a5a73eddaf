#pragma once

#include "missions/actors/water_load.h"

namespace vandrel {

class CanadairAircraft;

/// One patch of a forest fire, which burns down with all the others as the fire is put out.
class CanadairFireGroup : public Component {
 public:
  Ref<ParticleSystem> effectSmoke, effectFlame;
  float smokeEmissionInit = 30;  ///< particles a second, of the full fire
  float flameSizeInit = 23;      ///< metres, of the full fire

  /// `p` is the share of the fire left; no fire that still burns shrinks below 0.4 of its size.
  void SetExtinguish(float p);
  void StopExtinguish();
};

/// The water-bomber's tank. It follows the aeroplane, fills while the aeroplane skims across
/// water (isInWater: it floats; the fill is at full rate at top speed), and finds the fire zone by
/// its triggers tagged "Fire".
class BucketAircraft : public Component, public WaterLoad {
 public:
  bool isInFire = false;
  Ref<ParticleSystem> Spray;  ///< optional: thrown up while it scoops
  Ref<CanadairAircraft> myCanadairMission;

  /// `fromPC` when the tank has run dry, rather than the player letting go of the button.
  void EjectWater(bool on, bool fromPC);

  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void SecondButtonOff();
  void ShowFill() const;
  void StopScooping();
};

}  // namespace vandrel
