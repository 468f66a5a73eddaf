#pragma once

#include "core/particle_system_extension.h"
#include "platform/audio.h"

namespace vandrel {

/// A rotor striking something. Its object has a particle system and an audio source.
class SparksEffect : public Component {
 public:
  void ActiveSparks() {
    EnableEmission(*Ref(Owner().Get<ParticleSystem>()), true);
    Ref(Owner().Get<AudioSource>())->Play();
  }

  void DesactiveSparks() {
    EnableEmission(*Ref(Owner().Get<ParticleSystem>()), false);
    Ref(Owner().Get<AudioSource>())->Stop();
  }
};

}  // namespace vandrel
