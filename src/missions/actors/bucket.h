#pragma once

#include "missions/actors/slung_tool.h"
#include "missions/actors/water_load.h"

namespace vandrel {

/// A water bucket slung under a helicopter. It fills while it hangs in water, and drops its water
/// while the player holds the water button on.
class Bucket : public SlungTool, public WaterLoad {
 public:
  Ref<AudioSource> audioGetWaterStart;
  Ref<ParticleSystem> Splash;  ///< optional: thrown up as it enters water

  /// `fromPC` when the bucket has run dry, rather than the player letting go of the button.
  void EjectWater(bool on, bool fromPC);

  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  /// The refusal sound, and the button back to off.
  void SecondButtonOff();
  void ShowFill() const;

  float newY = 0, lastY = 0;  ///< metres: its height at this step and at the one before
};

}  // namespace vandrel
