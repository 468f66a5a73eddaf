// What the boat shows and sounds like: the hull's rocking, the outboard, the engine and the spray.

#include "core/particle_system_extension.h"
#include "vehicles/boat/boat_physics.h"

namespace vandrel {
namespace {

// A system that is still playing is left to finish, not restarted, and a missing one is skipped.
void PlayUnlessPlaying(const Ref<ParticleSystem>& system) {
  if (system && !system->IsPlaying()) system->Play();
}

void SetRate(const Ref<ParticleSystem>& system, float rate) {
  if (system) SetEmissionRate(*system, rate);
}

}  // namespace

// Afloat and slow, or with little or no forward throttle, the hull sways at random; otherwise it
// leans with speed and steering. Both branches ease the same boatRotation, so passing from one to
// the other does not jerk. Only the model is turned here, not the physics body.
void BoatPhysics::Rock() {
  const float dt = Time::Delta();
  if (inWater && (Speed < 5 || thrust < 0.1f)) {
    oscilationTimer += dt;
    if (oscilationTimer > oscilationTime) {
      oscilationTimer = 0;
      Random& random = GameRandom();
      oscilationFrequency = {random.Between(1, oscilationForce), 0,
                             random.Between(1, oscilationForce)};
      oscilationAmplitude = {random.Between(1, oscilationForce), 0,
                             random.Between(1, oscilationForce)};
    }
    // New random values make this sine jump to another phase. The small Lerp steps below smooth
    // that out.
    const auto swell = [&](float amplitude, float frequency) {
      return amplitude * std::sin(static_cast<float>(Time::Now()) * frequency);
    };
    boatRotation.x = Lerp(boatRotation.x, swell(oscilationAmplitude.x, oscilationFrequency.x), dt);
    boatRotation.z = Lerp(boatRotation.z, swell(oscilationAmplitude.z, oscilationFrequency.z), dt);
  } else {
    // Bow up with speed, and heeled into the turn.
    const float pitch = Clamp(-velocity.z / oscilationVelocityFactor.x, -pitchOscilationMaxAngle.x,
                              pitchOscilationMaxAngle.y);
    // The speed is the hull's own forward one, so going astern tips the bow the other way, up to a
    // separate limit.
    boatRotation.x = Lerp(boatRotation.x, pitch, dt * oscilationVelocitySpeed.x);
    boatRotation.z =
        Lerp(boatRotation.z, rollOscilationMaxAngle * -steer, dt * oscilationVelocitySpeed.z);
  }
  if (boat) boat->SetLocalEuler(boatRotation);
}

void BoatPhysics::TurnMotor() {
  // Degrees a second: a fast idle, and a blur at full throttle.
  if (fan && engineOn) fan->Rotate({0, 0, (500 + 1500 * absThrust) * Time::Delta()});
  // A limit of zero or less marks a motor that does not swivel.
  if (motorRotationLimite <= 0 || !motor) return;
  motorRotation = Lerp(motorRotation, motorRotationLimite * -steer, 2 * Time::Delta());
  // The swing is about the world's up, on top of the body's own rotation, so the motor follows the
  // hull's attitude but not the rocking of the model.
  motor->SetRotation(AngleAxis(motorRotation, kUp) * Owner().Rotation());
}

void BoatPhysics::TuneMotorSound() {
  if (!motorSound) return;
  const float idle = motorSoundPitchLimit.x, full = motorSoundPitchLimit.y;
  const float wanted = idle + (full - idle) * Clamp01(absThrust);
  // Each call closes a share of the gap to the wanted pitch, and half throttle aims midway between
  // the limits. The sine adds a slow waver that grows with the throttle and is absent at zero.
  motorSound->Pitch += Clamp01(Time::Delta()) * (wanted - motorSound->Pitch) +
                       absThrust * std::sin(static_cast<float>(Time::Now())) * 0.0015f;
}

void BoatPhysics::Spray() {
  if (!inWater) {
    SetRate(waterDragEffect, 0);
    SetRate(motorWaterEject, 0);
  } else {
    if (motorWaterEject) {
      // The jet is off up to a throttle of 0.01, then starts at about 10 particles a second. Half
      // throttle gives 60, at a speed of 3.5.
      SetEmissionRate(*motorWaterEject, absThrust > 0.01f ? 10 + 100 * absThrust : 0);
      StartSpeed(*motorWaterEject, 1 + 5 * absThrust);
    }
    if (waterDragEffect) {
      // The added 2 keeps a faint wake at rest: 10 a second, against 50 at 8 m/s.
      SetEmissionRate(*waterDragEffect, (Speed + 2) * 5);
      StartSpeed(*waterDragEffect, (Speed + 2) / 10);
      // It lies on the water, and moves forward with speed.
      const float ahead = Clamp(Speed * 0.25f, 0, maxDragEffectOffsetDueToVelocity);
      // groundDistance runs from the boat's origin down to the water, so its negative is the
      // surface's height in local space. The 0.02 keeps the effect just above it.
      waterDragEffect->Owner().SetLocalPosition(
          {0, 0.02f - groundDistance, ahead - waterDragEffectOffset});
      waterDragEffect->Owner().SetEuler({90, 0, 90});
    }
    // The step updates previousInWater after this call, so this holds only on the step that enters
    // the water. Without a wave system, the sound and the other splashes stay off too.
    if (!previousInWater && waterSplashWave) {
      PlayUnlessPlaying(waterSplashWave);
      if (waterSplashSound && !waterSplashSound->IsPlaying()) waterSplashSound->Play();
      waterSplashWave->Owner().SetLocalPosition({0, 0.1f - groundDistance, 0});
      waterSplashWave->Owner().SetEuler({90, 0, 0});
      for (const Ref<ParticleSystem>& spray : waterSplashEject) PlayUnlessPlaying(spray);
    }
  }
  const bool spraying = Speed > 0.01f && inWater;
  for (const Ref<ParticleSystem>& side : {leftWaterEject, rightWaterEject}) {
    if (!side) continue;
    SetEmissionRate(*side, spraying ? Speed : 0);
    // The floor of 7 holds until 24.5 m/s; beyond that the spray leaves faster as the boat does.
    if (spraying) StartSpeed(*side, std::max(Speed / 3.5f, 7.0f));
  }
}

// Spray sets the rates of the wake and motor systems but does not play them, so once stopped here
// they need a Play from elsewhere to show again.
void BoatPhysics::StopEffects() {
  if (motorSound) motorSound->Stop();
  for (const Ref<ParticleSystem>& system :
       {motorWaterEject, leftWaterEject, rightWaterEject, waterDragEffect, waterSplashWave}) {
    if (system) system->Stop();
  }
  for (const Ref<ParticleSystem>& spray : waterSplashEject) {
    if (spray) spray->Stop();
  }
}

}  // namespace vandrel
