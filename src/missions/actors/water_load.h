#pragma once

#include "platform/audio.h"
#include "platform/particles.h"

namespace vandrel {

/// The water that a slung bucket or a water-bomber's tank carries, and how it pours.
struct WaterLoad {
  bool isInWater = false;
  bool isEjectWater = false;
  float FillwaterCL = 0;          ///< 0 empty to 1 full
  float FillWaterSpeed = 0.14f;   ///< of a load a second, at full rate
  float EjectWaterSpeed = 0.04f;  ///< of a load a second, while pouring
  Ref<AudioSource> audioWaterfall, audioGetWaterIdle;
  Ref<ParticleSystem> WaterFall;

 protected:
  /// Starts pouring, if there is anything to pour.
  bool StartPouring();
  void StopPouring();
  /// One frame's worth, while pouring; true when the load has just run dry.
  bool Pour();
};

}  // namespace vandrel
