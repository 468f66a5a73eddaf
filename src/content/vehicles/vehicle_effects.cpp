/*
 * Describes the smoke, fire, sparks and water of vehicles as particle settings, and assembles some
 * of them with a sound into objects that start switched off. Small helpers finish the settings:
 * one holds a system back until it is given a rate, another turns it into a single burst. Both
 * overwrite some fields of what they are given, so a caller who wants other values there must set
 * them on the result. Sizes scale with `size`, while gravity stays the same.
 */
#include "content/vehicles/vehicle_effects.h"

#include "content/vehicles/vehicle_sounds.h"
#include "platform/audio.h"

namespace vandrel {
namespace {

using enum EmitterShape::Kind;

constexpr Color kFoam = Color::Hex(0xf4fbff);
constexpr Color kSoot = Color::Hex(0x26231f);
constexpr Vec3 kFalling{0, -9.8f, 0};

const SharedMaterial& Glowing(Blend blending) {
  const auto make = [](Blend blend) {
    return MakeMaterial(
        {.Pattern = ParticleSystem::Puff(), .Blending = blend, .Lit = false, .TwoSided = true});
  };
  // Made at the first call and shared by all later ones. Neither is lit, so fire and sparks keep
  // their full colour in the dark.
  static const SharedMaterial flame = make(Blend::Alpha), spark = make(Blend::Additive);
  return blending == Blend::Additive ? spark : flame;
}

std::vector<Color> FireColors() {
  return {Color::Hex(0xfffbe0), Color::Hex(0xffe25a), Color::Hex(0xffac24),
          Color::Hex(0xf2601a), Color::Hex(0x4a2a1c), kSoot};
}

ParticleSettings Waiting(ParticleSettings settings) {
  // Replaces whatever switches and rate came in; shape, life, speed and colour pass through
  // untouched.
  settings.PlayOnEnable = settings.EmissionEnabled = false;
  settings.EmissionRate = 0;
  return settings;
}

ParticleSettings Burst(int count, ParticleSettings settings) {
  settings.Duration = 3;
  settings.Looping = false;
  settings.EmissionRate = 0;
  // All the particles leave at time zero and none follow. The fade set below replaces the
  // caller's: opaque at birth, 0.85 at 55% of a life and gone at its end.
  settings.Bursts = {{0, count}};
  settings.AlphaOverLife = {{0, 1}, {0.55f, 0.85f}, {1, 0}};
  return settings;
}

// The strong drag soon brakes the puffs, after which the upward push carries them. For a size of
// 10 they leave at 3 to 19 m/s, turning from near white through orange to soot as they age.
ParticleSettings Fireball(float size) {
  return Burst(60, {.Shape = {.Form = Sphere, .Radius = 0.12f * size},
                    .StartLifetime = {0.7f, 2.2f},
                    .StartSpeed = {0.3f * size, 1.9f * size},
                    .StartSize = {0.25f * size, 0.55f * size},
                    .Spin = {-60, 60},
                    .Acceleration = kUp * (0.9f * size),
                    .Drag = 3,
                    .SizeOverLife = {{0, 0.35f}, {0.25f, 0.9f}, {1, 1.25f}},
                    .ColorOverLife = FireColors(),
                    .Surface = Glowing(Blend::Alpha)});
}

// The pull downwards is plain gravity at any size, while the speed grows with the size, so the
// sparks of a larger explosion fly farther.
ParticleSettings Sparks(float size) {
  return Burst(60, {.Shape = {.Form = Sphere, .Radius = 0.1f * size},
                    .StartLifetime = {0.6f, 1.8f},
                    .StartSpeed = {size, 3 * size},
                    .StartSize = {0.015f * size, 0.035f * size},
                    .StartColor = Color::Hex(0xffc460),
                    .Acceleration = kFalling,
                    .Drag = 1,
                    .Facing = ParticleFacing::Stretched,
                    .Surface = Glowing(Blend::Additive)});
}

// Goes through neither helper, so its rate stands: 18 a second, living 0.6 to 1.1 s, keep about 11
// to 20 puffs burning at once.
ParticleSettings Fire(float size) {
  return {.EmissionRate = 18,
          .Shape = {.Form = Sphere, .Radius = 0.12f * size},
          .StartLifetime = {0.6f, 1.1f},
          .StartSpeed = 0.5f,
          .StartSize = {0.18f * size, 0.3f * size},
          .Spin = {-80, 80},
          .Acceleration = kUp * (0.7f * size),
          .SizeOverLife = {{0, 0.6f}, {0.3f, 1}, {1, 0.4f}},
          .ColorOverLife = FireColors(),
          .Surface = Glowing(Blend::Alpha)};
}

// Seven a second, living 4 to 6 s, keep 28 to 42 puffs in the air. The small x and z parts of the
// acceleration make the column lean, and each puff swells fivefold, from 0.6 to 3 times its
// starting size.
ParticleSettings SmokeColumn(float size) {
  return {.EmissionRate = 7,
          .Shape = {.Form = Sphere, .Radius = 0.08f * size},
          .StartLifetime = {4, 6},
          .StartSize = {0.25f * size, 0.35f * size},
          .StartColor = {kSoot.WithAlpha(0.8f), Color::Hex(0x57534e, 0.7f)},
          .Spin = {-20, 20},
          .Acceleration = Vec3(0.06f, 0.4f, 0.03f) * size,
          .Drag = 0.8f,
          .SizeOverLife = {{0, 0.6f}, {1, 3}}};
}

ParticleSettings Downwash(float size, Color color) {
  return Waiting({.Shape = {.Form = Ring, .Radius = 0.2f * size, .Angle = 6},
                  .StartLifetime = {0.8f, 1.3f},
                  .StartSpeed = {0.5f * size, 0.8f * size},
                  .StartSize = {0.14f * size, 0.22f * size},
                  .StartColor = color,
                  .Drag = 1.2f,
                  .SizeOverLife = {{0, 0.5f}, {1, 1.6f}}});
}

Object& AddEffect(Object& parent, std::string name, AudioClip sound, float volume,
                  std::initializer_list<ParticleSettings> systems) {
  Object& effect = parent.AddChild(std::move(name));
  // Switched off before anything is added, so that neither the systems nor the sound, which plays
  // on waking, can start while the object is still being built. Switching it on later starts them
  // together.
  effect.SetActive(false);
  for (const ParticleSettings& settings : systems) effect.Add<ParticleSystem>(settings);

  auto& source = effect.Add<AudioSource>();
  source.Clip = std::move(sound);
  source.Volume = volume;
  source.PlayOnWake = true;
  source.SpatialBlend = 1;
  source.MinDistance = 60;
  source.MaxDistance = 3000;
  return effect;
}

}  // namespace

// `seconds` is the longest life of a puff, and the shortest is 0.7 of it. With a size of 1 a puff
// grows from 0.5 to 3.5 m across while it fades behind the vehicle.
ParticleSettings ExhaustSmoke(Color color, float size, float seconds) {
  return Waiting({.Shape = {.Angle = 8},
                  .StartLifetime = {0.7f * seconds, seconds},
                  .StartSpeed = {4, 7},
                  .StartSize = size,
                  .StartColor = color,
                  .InheritedVelocity = 0.75f,
                  .Acceleration = kUp * 0.8f,
                  .Drag = 1,
                  .SizeOverLife = {{0, 0.5f}, {1, 3.5f}}});
}

ParticleSettings HullSpray(float size) {
  return Waiting({.Shape = {.Radius = 0.2f * size, .Angle = 14},
                  .StartLifetime = {0.5f, 0.9f},
                  .StartSpeed = {4, 8},
                  .StartSize = {0.6f * size, size},
                  .StartColor = kFoam.WithAlpha(0.7f),
                  .InheritedVelocity = 0.8f,
                  .Acceleration = kFalling,
                  .Drag = 0.6f,
                  .SizeOverLife = {{0, 0.5f}, {1, 2.2f}}});
}

ParticleSettings Wake(float size) {
  // A start speed of zero gives the foam no motion of its own. Its opacity rises over the first
  // tenth of its life, so that new patches do not pop into view.
  return Waiting({.StartLifetime = {2, 3},
                  .StartSpeed = 0,
                  .StartSize = {1.5f * size, 2.2f * size},
                  .StartColor = kFoam.WithAlpha(0.55f),
                  .SizeOverLife = {{0, 0.7f}, {1, 2.6f}},
                  .AlphaOverLife = {{0, 0.8f}, {0.1f, 1}, {1, 0}},
                  .Facing = ParticleFacing::Flat});
}

ParticleSettings DownwashDust(float size, float strength) {
  return Downwash(size, Color::Hex(0xcfc2a6, strength));
}

ParticleSettings DownwashSpray(float size, float strength) {
  return Downwash(size, kFoam.WithAlpha(strength));
}

ParticleSettings ScrapeSparks() {
  ParticleSettings sparks = Waiting(Sparks(4));
  // Sparks come as one burst that does not repeat, so looping is restored, the burst dropped and a
  // steady rate given instead. The rate has to be set after Waiting, which zeroes it; playing and
  // emission stay off.
  sparks.Looping = true;
  sparks.Bursts.clear();
  sparks.EmissionRate = 140;
  return sparks;
}

Object& AddBigExplosion(Object& parent, float size) {
  // The fireball and sparks are bursts that have died out after about 2 seconds, while the smoke
  // and the fire keep their own rates and go on.
  return AddEffect(parent, "BigExplosion", VehicleSounds().Explosion, 1,
                   {SmokeColumn(size), Fire(size), Fireball(size), Sparks(size)});
}

Object& AddLittleExplosion(Object& parent, float size) {
  // Each system takes its own share of the size and there is no lasting fire: a size of 10 gives
  // smoke for 6, a fireball for 3.5 and sparks for 6.
  return AddEffect(parent, "LittleExplosion", VehicleSounds().Crunch, 0.9f,
                   {SmokeColumn(0.6f * size), Fireball(0.35f * size), Sparks(0.6f * size)});
}

Object& AddSplash(Object& parent, float size) {
  const auto water = [&](int count, float angle, float speed) {
    return Burst(count, {.Shape = {.Form = Ring, .Radius = 0.15f * size, .Angle = angle},
                         .StartLifetime = {1.2f, 2.2f},
                         .StartSpeed = {0.4f * speed, speed},
                         .StartSize = {0.05f * size, 0.16f * size},
                         .StartColor = {kFoam.WithAlpha(0.85f), Color::Hex(0xbfe2f5, 0.6f)},
                         .Acceleration = kFalling,
                         .Drag = 0.5f,
                         .SizeOverLife = {{0, 0.5f}, {1, 1.6f}},
                         .Facing = ParticleFacing::Stretched,
                         .StretchSeconds = 0.2f});
  };
  // The height of a throw grows with the square of its speed, so the root makes the water rise in
  // proportion to the size. Straight up and without drag it would reach about 1.28 * size, or 11.5
  // m for a size of 9.
  const float speed = 5 * std::sqrt(size);
  return AddEffect(parent, "Splash", VehicleSounds().Splash, 1,
                   {water(110, 80, speed), water(130, 40, 0.8f * speed)});
}

}  // namespace vandrel
