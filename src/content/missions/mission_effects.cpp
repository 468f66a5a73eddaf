/*
 * Holds the particle settings for fire, smoke and water, and makes the sounds that go with them
 * out of noise and plain tones. The particle functions return plain settings that scale with a
 * size, and the caller adds them to a system. Flames and embers draw with two shared materials,
 * and the two water effects pass through Waiting so that they start silent. Each sound is layered
 * and shaped first and normalised last, so that its peak holds for the finished mix.
 */
#include "content/missions/mission_effects.h"

#include "content/kit/sound.h"

namespace vandrel {
namespace {

using enum EmitterShape::Kind;

// Given to the water as its own acceleration, in metres per second squared.
constexpr Vec3 kFalling{0, -9.8f, 0};
constexpr Color kSoot = Color::Hex(0x2a2623);

// Alpha blending lets the dark colours at the end of a flame's life cover what is behind them;
// additive blending can only brighten. Made on the first call and shared from then on.
const SharedMaterial& Glow() {
  static const SharedMaterial glow = MakeMaterial({.Pattern = ParticleSystem::Puff(),
                                                   .Blending = Blend::Alpha,
                                                   .Lit = false,
                                                   .TwoSided = true});
  return glow;
}

// Additive, so overlapping embers add up to a brighter spot.
const SharedMaterial& Spark() {
  static const SharedMaterial spark = MakeMaterial({.Pattern = ParticleSystem::Puff(),
                                                    .Blending = Blend::Additive,
                                                    .Lit = false,
                                                    .TwoSided = true});
  return spark;
}

// The system runs from the moment it is enabled but gives off nothing, so switching
// EmissionEnabled on is all it takes to start the flow.
ParticleSettings Waiting(ParticleSettings settings) {
  settings.PlayOnEnable = true;
  settings.EmissionEnabled = false;
  return settings;
}

}  // namespace

// Rate, bed, puffs and lift all grow with size. At size 10 that is 60 puffs a second from a bed 8
// m square; living 1.7 s at most, about 102 are alive at once, far below MaxParticles. A much
// larger fire needs that limit checked again.
ParticleSettings Flames(float size) {
  return {.MaxParticles = 600,
          .EmissionRate = 30 + 3 * size,
          .Shape = {.Form = Box, .BoxSize = {0.8f * size, 0.1f * size, 0.8f * size}},
          .StartLifetime = {0.9f, 1.7f},
          .StartSpeed = {0.5f, 2},
          .StartSize = {0.3f * size, 0.55f * size},
          .Spin = {-70, 70},
          .Acceleration = kUp * (3 + 0.4f * size),
          .Drag = 0.9f,
          .SizeOverLife = {{0, 0.6f}, {0.2f, 1}, {0.6f, 0.8f}, {1, 0.2f}},
          .AlphaOverLife = {{0, 0}, {0.06f, 1}, {0.6f, 0.9f}, {1, 0}},
          .ColorOverLife = {Color::Hex(0xfffbe0), Color::Hex(0xffe04a), Color::Hex(0xffa424),
                            Color::Hex(0xf25a1a), Color::Hex(0xa8321a), Color::Hex(0x3a2a22)},
          .Surface = Glow()};
}

// Lift grows with size while the sideways push stays fixed, so embers of a large fire climb more
// steeply. At size 10 the lift is 4.5 against 0.5 and 0.2 sideways.
ParticleSettings Embers(float size) {
  return {.MaxParticles = 300,
          .EmissionRate = 10 + 1.5f * size,
          .Shape = {.Form = Box, .BoxSize = {0.8f * size, 0.1f * size, 0.8f * size}},
          .StartLifetime = {1.5f, 3.5f},
          .StartSpeed = {2, 5},
          .StartSize = {0.025f * size, 0.05f * size},
          .StartColor = Color::Hex(0xffb040),
          .Acceleration = Vec3(0.5f, 2 + 0.25f * size, 0.2f),
          .Drag = 0.6f,
          .AlphaOverLife = {{0, 1}, {0.7f, 0.8f}, {1, 0}},
          .Surface = Spark()};
}

// The whole acceleration is multiplied by one factor, 1.8 at size 10, so a larger fire pushes its
// smoke harder but in the same direction. Few puffs are needed, as each lives up to 10 s and
// swells to 3.4 times its starting size.
ParticleSettings FireSmoke(float size) {
  return {.MaxParticles = 300,
          .EmissionRate = 4 + 0.5f * size,
          .Shape = {.Form = Box, .BoxSize = {0.6f * size, 0.2f * size, 0.6f * size}},
          .StartLifetime = {7, 10},
          .StartSpeed = {1, 2},
          .StartSize = {0.45f * size, 0.7f * size},
          .StartColor = {Color::Hex(0x3c3733, 0.6f), Color::Hex(0x77716a, 0.5f)},
          .Spin = {-15, 15},
          .Acceleration = Vec3(0.35f, 1.1f, 0.15f) * (1 + 0.08f * size),
          .Drag = 0.3f,
          .SizeOverLife = {{0, 0.4f}, {1, 3.4f}},
          .AlphaOverLife = {{0, 0}, {0.12f, 1}, {0.6f, 0.6f}, {1, 0}},
          .Facing = ParticleFacing::Upright};
}

// The rate does not depend on size, so speed alone sets the spacing: at 60 m/s the puffs start 2 m
// apart. Their growth to 3.5 times closes the gaps.
ParticleSettings TrailSmoke(float size) {
  return {.MaxParticles = 500,
          .EmissionRate = 30,
          .Shape = {.Form = Sphere, .Radius = 0.3f * size},
          .StartLifetime = {3, 5},
          .StartSpeed = 0.5f,
          .StartSize = {0.6f * size, size},
          .StartColor = {kSoot.WithAlpha(0.85f), Color::Hex(0x4a4540, 0.7f)},
          .Spin = {-30, 30},
          .Acceleration = kUp * 1.5f,
          .Drag = 0.6f,
          .SizeOverLife = {{0, 0.4f}, {1, 3.5f}},
          .AlphaOverLife = {{0, 0}, {0.05f, 1}, {1, 0}}};
}

// The water keeps 0.9 of the emitter's velocity, so it falls along the flight path and not
// straight down from the point of release. At 260 a second and 2.4 s of life, some 624 drops are
// alive at most.
ParticleSettings FallingWater(float size) {
  return Waiting({.MaxParticles = 1500,
                  .EmissionRate = 260,
                  .Shape = {.Form = Cone, .Radius = 0.35f * size, .Angle = 12},
                  .StartLifetime = {1.4f, 2.4f},
                  .StartSpeed = {2, 5},
                  .StartSize = {0.3f * size, 0.6f * size},
                  .StartColor = {Color::Hex(0xf4fbff, 0.9f), Color::Hex(0xb8def5, 0.75f)},
                  .InheritedVelocity = 0.9f,
                  .Acceleration = kFalling,
                  .Drag = 0.5f,
                  .SizeOverLife = {{0, 0.5f}, {0.6f, 1.6f}, {1, 3}},
                  .AlphaOverLife = {{0, 1}, {0.7f, 0.7f}, {1, 0}},
                  .Facing = ParticleFacing::Stretched,
                  .StretchSeconds = 0.06f});
}

// A ring with a wide angle throws the spray outwards, where FallingWater uses a narrow cone. It
// inherits no velocity and so stays behind where it was thrown up.
ParticleSettings ScoopSpray(float size) {
  return Waiting({.MaxParticles = 400,
                  .EmissionRate = 90,
                  .Shape = {.Form = Ring, .Radius = 0.5f * size, .Angle = 55},
                  .StartLifetime = {0.6f, 1.2f},
                  .StartSpeed = {2, 5},
                  .StartSize = {0.2f * size, 0.5f * size},
                  .StartColor = Color::Hex(0xf4fbff, 0.75f),
                  .Acceleration = kFalling,
                  .Drag = 0.6f,
                  .SizeOverLife = {{0, 0.5f}, {1, 2}},
                  .Facing = ParticleFacing::Stretched,
                  .StretchSeconds = 0.1f});
}

// The tones start at 0 and 0.5 s and last 0.45 s each, which leaves 0.05 s of quiet after both,
// the second one falling at the seam of the loop.
AudioClip AlarmSound() {
  return Synthesise(1, [] {
    const auto beep = [](float hertz) {
      return Sound::Harmonics({1, 0.5f, 0.25f}, hertz, 0.45f).Fade(0.01f, 0.02f);
    };
    return Sound::Silence(1.02f).Mix(beep(880)).Mix(beep(660), 1, 0.5f).Normalise(0.5f);
  });
}

AudioClip FireRoar() {
  return Synthesise(4, [] {
    // Crackle and roar are both made 4.1 s long for a loop of 4 s; change these lengths together.
    Sound crackle = Sound::Noise(NoiseColor::White, 4.1f, 7).HighPass(1800).Gain([](float t) {
      // Opens the gate while the fraction is below 0.04, about 3 ms at the mean rate of 13.7 ticks
      // a second. The sine shifts the ticks by up to half a step, so they come unevenly.
      const float tick = std::fmod(t * 13.7f + std::sin(t * 31) * 0.5f, 1.0f);
      return tick < 0.04f ? 1.0f : 0.05f;
    });
    return Sound::Noise(NoiseColor::Brown, 4.1f, 3)
        .LowPass(500)
        .Mix(crackle, 0.4f)
        .Loop(4)
        .Normalise(0.5f);
  });
}

AudioClip PouringWater() {
  return Synthesise(3, [] {
    return Sound::Noise(NoiseColor::Pink, 3.1f, 5)
        .BandPass(1400, 0.8f)
        .Gain([](float t) { return 0.8f + 0.2f * std::sin(t * 2 * kPi * 3); })
        .Loop(3)
        .Normalise(0.45f);
  });
}

// Noise and saw both slide downwards, the cutoff from 2500 to 120 Hz and the tone from 180 to 30
// Hz, which gives the sense of something running down. The fade in lasts just 2 ms, to keep the
// bang hard.
AudioClip EngineSeizing() {
  return Synthesise(1.6f, [] {
    return Sound::Noise(NoiseColor::Brown, 1.6f, 11)
        .LowPass({{0, 2500}, {1.6f, 120}})
        .Decay(0.35f)
        .Mix(Sound::Tone(Wave::Saw, {{0, 180}, {1.5f, 30}}, 1.5f).LowPass(800).Decay(0.5f), 0.5f)
        .Fade(0.002f, 0.2f)
        .Normalise(0.9f);
  });
}

// The falling cutoff dulls the hiss as it dies away. A slower decay would turn the slap into a
// wash.
AudioClip WaterSlap() {
  return Synthesise(0.9f, [] {
    return Sound::Noise(NoiseColor::White, 0.9f, 13)
        .LowPass({{0, 5000}, {0.9f, 400}})
        .Decay(0.15f)
        .Fade(0.003f, 0.1f)
        .Normalise(0.7f);
  });
}

// Uneven strengths over six harmonics of 210 Hz make it ring like metal: the fourth, at 840 Hz, is
// louder than the third. The noise is the blow itself, and the outer decay shortens it further, as
// that comes after the mix.
AudioClip MetalClank() {
  return Synthesise(0.8f, [] {
    return Sound::Harmonics({1, 0.6f, 0.2f, 0.4f, 0.1f, 0.3f}, 210, 0.8f)
        .Mix(Sound::Noise(NoiseColor::White, 0.8f, 17).BandPass(2200, 3).Decay(0.02f), 1.5f)
        .Decay(0.12f)
        .Fade(0.002f, 0.1f)
        .Normalise(0.8f);
  });
}

}  // namespace vandrel
