#pragma once

#include "core/layers.h"
#include "platform/particles.h"
#include "vehicles/vehicle_physics.h"

namespace vandrel {

/// The ground probe ("ombre" is shadow). It tells its vehicle what lies below, and lays the
/// vehicle's shadow, dust, splash and crash mark there.
class Ombre : public Component {
 public:
  Ref<Object> OmbreOrigin;    ///< at the height of the body's origin
  Ref<Object> OmbrePosition;  ///< the blob shadow, with an optional dust system below it
  Ref<Object> WaterPosition;  ///< carries the splash system
  Ref<Object> CrashPosition;  ///< the scorch mark
  LayerMask layerGroundMask =
      MaskOf(WaterLayer, GroundLayer, SmallSceneryLayer, MediumSceneryLayer, LargeSceneryLayer);

  void OnWake() override;
  void OnStep() override;

 private:
  void Probe();
  void SwitchEffects();
  void PlaceOnWater();
  void PlaceOnGround();
  void MarkCrash();
  Vec3 AboveSurface(float metres) const;

  Ref<VehiclePhysics> MyVehicle;
  Ref<ParticleSystem> particleWaterSplash;
  Ref<ParticleSystem> particleDust;
  Config::GroundEnum onSurface = Config::GroundEnum::None;
  bool CrashedOnce = false;
  float countCrash = 0;  ///< how far the crash splash has died down, from 0 to 1
};

/// Lays a flat object on a surface with that normal, turned to a heading.
Quat LyingOn(Vec3 normal, float heading);

}  // namespace vandrel
