#pragma once

#include <array>

#include "platform/audio.h"
#include "platform/particles.h"

namespace vandrel {

/// The pieces of a boat's tree that its rules move and play, found by name when it wakes.
struct BoatParts {
  Ref<Object> boat;             ///< the hull model, the child "Boat", which rocks by itself
  Ref<Object> motor;            ///< "Motor", anywhere below; it carries the engine's loop
  Ref<AudioSource> motorSound;  ///< on the motor or below it
  Ref<Object> fan;     ///< "Fan", if it has an air propeller: spun about its z by the engine
  Ref<Object> lights;  ///< "Lights": the navigation lamps, lit while the engine runs

  // Under "Water Effects"
  Ref<ParticleSystem> motorWaterEject;  ///< "MotorWaterEject", anywhere below: the propeller's wash
  Ref<ParticleSystem> leftWaterEject, rightWaterEject;  ///< spray off the sides
  Ref<ParticleSystem> waterDragEffect;                  ///< "WaterDrag": the wake
  Ref<ParticleSystem> waterSplashWave;                  ///< on entering the water, with a sound
  Ref<AudioSource> waterSplashSound;
  std::array<Ref<ParticleSystem>, 4> waterSplashEject;  ///< "WaterSplashEject1" to 4

  float waterDragEffectOffset = 0;              ///< metres that the wake lies behind the origin
  float maxDragEffectOffsetDueToVelocity = 10;  ///< the most that speed moves it forward
};

}  // namespace vandrel
