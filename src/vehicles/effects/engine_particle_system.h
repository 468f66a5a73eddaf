#pragma once

#include "core/particle_system_extension.h"
#include "core/utils.h"

namespace vandrel {

/// An exhaust's smoke with the fade that runs on it, so that a new fade replaces the last.
struct EngineParticleSystem {
  Ref<ParticleSystem> particleSmoke;
  RoutineId smokeRoutine{};

  void FadeIn(Component& runner, float seconds, float full_rate) {
    runner.Stop(smokeRoutine);
    smokeRoutine = runner.Start(Utils::ParticleFadeIn(particleSmoke, seconds, full_rate));
  }

  void FadeOut(Component& runner, float seconds, float full_rate) {
    runner.Stop(smokeRoutine);
    smokeRoutine = runner.Start(Utils::ParticleFadeOut(particleSmoke, seconds, full_rate));
  }

  /// At once, ending any fade; a rate of 0 switches it off.
  void Set(Component& runner, float rate) {
    runner.Stop(smokeRoutine);
    SetEmissionRate(*particleSmoke, rate);
    EnableEmission(*particleSmoke, rate > 0);
  }
};

}  // namespace vandrel
