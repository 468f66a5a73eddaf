#pragma once

#include "core/particle_system_extension.h"
#include "platform/audio.h"

namespace vandrel {

/// A rotor striking something. Its object has a particle system and an audio source.
class SparksEffect : public Component {
 public:
  void ActiveSparks() {
    EnableEmission(Owner().Need<ParticleSystem>(), true);
    Owner().Need<AudioSource>().Play();
  }

  void DesactiveSparks() {
    EnableEmission(Owner().Need<ParticleSystem>(), false);
    Owner().Need<AudioSource>().Stop();
  }
};

}  // namespace vandrel
