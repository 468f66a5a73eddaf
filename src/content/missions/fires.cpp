/*
 * Builds two kinds of burning place, a single fire and a larger patch of forest, each from
 * scorched ground, particle effects and a looping roar. The effects are handed to the component
 * that is returned, which can then change them as the fire dies down or flares up. Most measures
 * follow from `size`, so one number scales the whole. A single fire brings its own triggers, while
 * a group has no collider and relies on a zone made by its caller.
 */
#include "content/missions/fires.h"

#include "content/kit/mesh_builder.h"
#include "content/missions/mission_effects.h"
#include "content/screens/cues.h"
#include "missions/actors/bucket_aircraft.h"
#include "missions/actors/canadair_fire.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace vandrel {
namespace {

constexpr float kColumn = 70;  ///< metres of air over a fire in which the bucket counts

/// Blackened ground, which shows where a fire burns or has burned.
void AddScorch(Object& fire, float size) {
  Path patch;
  for (int i = 0; i < 14; ++i) {
    const float turn = 360.0f * static_cast<float>(i) / 14;
    // The sine makes the rim ragged but the same every time, with a radius between 0.43 and 0.67
    // of the size: 4.3 to 6.7 m for a fire of 10 m.
    const float reach = (0.55f + 0.12f * std::sin(static_cast<float>(i) * 2.3f)) * size;
    const Vec3 rim = AngleAxis(turn, kUp) * Vec3(reach, 0, 0);
    patch.push_back(rim);
  }
  // One material serves every scorch, so changing it at run time would change them all.
  static const SharedMaterial soot = MakeMaterial({.Tint = Color::Hex(0x2b2420, 0.85f),
                                                   .Blending = Blend::Alpha,
                                                   .TwoSided = true,
                                                   .DecalLevel = 3});
  auto& look = fire.AddChild("Scorch", kUp * 0.15f)
                   .Add<MeshRenderer>(Share(MeshBuilder().Polygon(patch).Build()), soot);
  look.CastsShadow = false;
}

}  // namespace

CanadairFire& AddFire(Object& container, Vec3 at, float size) {
  Object& object = container.AddChild("Fire", at);
  auto& column = object.Add<BoxCollider>();
  column.Size = {1.6f * size, kColumn, 1.6f * size};
  // Raised by half its height to stand on the ground. A fire of 10 m gets a column 16 m wide,
  // broader than the flames.
  column.Center = {0, kColumn / 2, 0};
  column.SetTrigger(true);

  Object& core = object.AddChild("FireCol");
  // Only the core carries the tag, so the tall column around it is not taken for flames.
  core.SetTag("Fire");
  auto& flames_zone = core.Add<BoxCollider>();
  flames_zone.Size = {size, 0.9f * size, size};
  flames_zone.Center = {0, 0.45f * size, 0};
  flames_zone.SetTrigger(true);

  AddScorch(object, size);
  auto& fire = object.Add<CanadairFire>();
  Object& flames = object.AddChild("Flames", kUp * 0.3f);
  fire.effect1 = flames.Add<ParticleSystem>(Flames(size));
  flames.AddChild("Embers").Add<ParticleSystem>(Embers(size));
  fire.effect2 = object.AddChild("Smoke", kUp * size).Add<ParticleSystem>(FireSmoke(size));
  ParticleSettings steam = FireSmoke(0.7f * size);
  steam.StartColor = {Color::Hex(0xf2f2ee, 0.55f), Color::Hex(0xd0d0cc, 0.45f)};
  // Steam starts switched off and shows only once emission is enabled through effectSteam.
  steam.EmissionEnabled = false;
  steam.EmissionRate = 4;
  fire.effectSteam = object.AddChild("Steam", kUp * 0.5f).Add<ParticleSystem>(steam);

  fire.audioFire = AddCue(object, FireRoar(), 0.8f);
  fire.audioFire->Loop = true;
  fire.audioFire->PlayOnWake = true;
  fire.audioFire->SpatialBlend = 1;
  fire.audioFire->MinDistance = 25;
  fire.audioFire->MaxDistance = 600;
  return fire;
}

CanadairFireGroup& AddFireGroup(Object& container, Vec3 at, float size) {
  Object& object = container.AddChild("Fire group", at);
  AddScorch(object, size);
  auto& group = object.Add<CanadairFireGroup>();
  Object& flames = object.AddChild("Flames", kUp * 0.5f);
  group.effectFlame = flames.Add<ParticleSystem>(Flames(size));
  flames.AddChild("Embers").Add<ParticleSystem>(Embers(size));
  // The starting size, and below it the smoke's rate, are read back from the effects themselves,
  // so they stay right if the recipes change.
  group.flameSizeInit = group.effectFlame->StartSize.Max;
  group.effectSmoke = object.AddChild("Smoke", kUp * size).Add<ParticleSystem>(FireSmoke(size));
  group.smokeEmissionInit = group.effectSmoke->EmissionRate.Max;

  auto& roar = AddCue(object, FireRoar(), 0.8f);
  roar.Loop = roar.PlayOnWake = true;
  roar.SpatialBlend = 1;
  roar.MinDistance = 40;
  roar.MaxDistance = 900;
  return group;
}

}  // namespace vandrel
