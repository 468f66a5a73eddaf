#pragma once

#include <vector>

#include "platform/audio.h"
#include "vehicles/effects/engine_particle_system.h"

namespace vandrel {

class HeliRotorController;
class SparksEffect;

/// The pieces of a helicopter's tree that its flight model moves and plays.
struct HelicopterParts {
  Ref<Object> CenterMass;

  Ref<AudioSource> SoundPale;  ///< the rotor's loop
  Ref<AudioSource> SoundStartEngine, SoundStopEngine, SoundGroundHit;

  // A helicopter has a second main rotor or else a tail rotor, and the other is empty.
  Ref<HeliRotorController> MainRotorController, MainRotorController2, SubRotorController;
  Ref<HeliRotorController> MainRotorOmbre;  ///< the blades' shadow on the ground
  std::vector<Ref<Object>> PropFast;        ///< blurred discs, shown over the blades in flight

  Ref<SparksEffect> SparksEffects;
  Ref<Object> Pale1ColForSparks;  ///< at the height of the main rotor

  std::vector<EngineParticleSystem> ParticleSmoke;
};

}  // namespace vandrel
