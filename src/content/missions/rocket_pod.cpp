/*
 * Builds the player's rocket pod and sight, along with the blast and the siren that missions use.
 * AddRocketPod hangs four still rockets in the pod, then hands its weapon system those four, the
 * template of a rocket in flight and the sight. The hanging and the flying rocket take their mesh
 * from the same shape, so a change to it shows in both. The templates hold functions that fill the
 * root they are given, and the flying rocket carries the template of its own blast.
 */
#include "content/missions/rocket_pod.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/sound.h"
#include "content/kit/theme.h"
#include "content/screens/cues.h"
#include "content/vehicles/vehicle_effects.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "vehicles/weapons/rocket.h"
#include "vehicles/weapons/weapon_system.h"
#include "world/billboards.h"

namespace vandrel {
namespace {

constexpr Color kOlive = Color::Hex(0x4b5232);
constexpr Color kGunmetal = Color::Hex(0x34383d);

MeshRenderer& AddShape(Object& object, const MeshBuilder& shape, Material surface) {
  return object.Add<MeshRenderer>(Share(shape.Build()), MakeMaterial(std::move(surface)));
}

/// A rocket as it hangs in its tube and as it flies: nose to +z, 1.6 m long.
MeshBuilder RocketShape() {
  MeshBuilder rocket;
  rocket.Paint(Color::Hex(0xe8e4da)).Cylinder({0, 0, -0.8f}, {0, 0, 0.55f}, 0.07f, 10);
  rocket.Paint(theme::kBrick).Cone({0, 0, 0.55f}, {0, 0, 0.8f}, 0.07f, 0, 10);
  rocket.Paint(kGunmetal);
  // Two flat plates cross through the body to make four fins. A plate is 0.32 m wide and the body
  // 0.14 m, so each fin stands out by 0.09 m.
  for (const float turn : {0.0f, 90.0f}) {
    rocket.Push().Turn({0, 0, turn}).Box({0, 0, -0.7f}, {0.32f, 0.01f, 0.18f}).Pop();
  }
  return rocket;
}

/// A flash and a puff of smoke, which clear themselves away.
Template RocketBlast() {
  return {"Rocket blast", [](Object& root) {
            Object& blast = AddLittleExplosion(root, 8);
            // Turns the effect's +z to point up, so that it rises from the root whichever way it
            // was built to face.
            blast.SetRotation(LookRotation(kUp));
            blast.SetActive(true);
            // The timer is on the root, so the template's whole instance goes, not just the effect
            // below it.
            root.DestroyAfter(8);
          }};
}

Template FlyingRocket() {
  return {
      "Rocket", [](Object& root) {
        root.SetTag(kRocketTag);
        root.Add<RigidBody>().SetUseGravity(false);
        root.Add<SphereCollider>().Radius = 0.25f;
        root.Add<Rocket>().rocketExplosion = RocketBlast();
        AddShape(root, RocketShape(), {.Shine = 0.5f});

        // Starts 5 cm behind the tail, which ends at z = -0.8, and tapers away backwards.
        Object& flame = root.AddChild("Flame", {0, 0, -0.85f});
        AddShape(flame, MeshBuilder().Cone(kZero, {0, 0, -0.9f}, 0.09f, 0, 8),
                 {.Tint = theme::kSun, .Lit = false, .Emission = theme::kAmber});
        auto& glow = flame.Add<Light>();
        glow.Kind = LightKind::Halo;
        glow.Tint = theme::kAmber;
        glow.Range = 2.5f;

        // The trail, blown back from the tail.
        ParticleSettings trail = ExhaustSmoke(Color::Hex(0xd9d6d0, 0.8f), 0.5f, 1.6f);
        trail.EmissionEnabled = trail.PlayOnEnable = true;
        trail.EmissionRate = 70.0f;
        // The smoke takes none of the rocket's speed, so it stays behind as a trail instead of
        // flying along with it.
        trail.InheritedVelocity = 0;
        trail.StartSpeed = {0.5f, 1.5f};
        root.AddChild("Trail", {0, 0, -0.9f}, LookRotation(-kForward)).Add<ParticleSystem>(trail);
      }};
}

AudioClip Siren() {
  // Has to stay constexpr: the lambdas below read it without capturing it.
  constexpr float kSeconds = 2;
  return Synthesise(kSeconds + 0.1f, [] {
    // One full swing per loop: 760 Hz at the start, 1020 Hz at 0.5 s, 500 Hz at 1.5 s and 760 Hz
    // again at 2 s, so the pitch meets itself at the seam.
    const Contour wail = [](float t) { return 760 + 260 * std::sin(2 * kPi * t / kSeconds); };
    return Sound::Tone(Wave::Square, wail, kSeconds + 0.1f)
        .LowPass(2400)
        .Normalise(0.45f)
        .Loop(kSeconds);
  });
}

}  // namespace

WeaponSystem& AddRocketPod(Object& root) {
  Object& pod = root.AddChild("Rocket pod");
  auto& weapons = pod.Add<WeaponSystem>();
  AddShape(pod,
           MeshBuilder()
               .Paint(kOlive)
               .BevelledBox({0, 0, 0.1f}, {0.62f, 0.36f, 1.2f}, 0.06f)
               .Paint(kGunmetal)
               .Box({0, 0.22f, 0.1f}, {0.12f, 0.1f, 0.7f}),
           {.Shine = 0.3f});

  const MeshBuilder rocket = RocketShape();
  size_t slot = 0;
  // The order here gives each rocket its index in Loaded. Slots 0 and 1 lie diagonally across from
  // each other, and so do 2 and 3.
  for (const Vec3 at : {Vec3(-0.17f, 0.08f, 0.1f), Vec3(0.17f, -0.08f, 0.1f),
                        Vec3(0.17f, 0.08f, 0.1f), Vec3(-0.17f, -0.08f, 0.1f)}) {
    Object& loaded = pod.AddChild("Loaded", at);
    AddShape(loaded, rocket, {.Shine = 0.5f});
    weapons.Loaded[slot++] = loaded;
  }
  weapons.RocketT = FlyingRocket();

  // A circle and a cross that stand 40 m ahead, kept the same size on screen.
  Object& sight = root.AddChild("Sight");
  MeshBuilder marks;
  // The circle has a radius of 1. Each bar is 0.6 long and centred at 1.35, so it runs from 1.05
  // to 1.65 and just touches the ring's outer edge.
  marks.Torus(kZero, kForward, 1, 0.08f, 32)
      .Box({0, 1.35f, 0}, {0.1f, 0.6f, 0.05f})
      .Box({0, -1.35f, 0}, {0.1f, 0.6f, 0.05f})
      .Box({1.35f, 0, 0}, {0.6f, 0.1f, 0.05f})
      .Box({-1.35f, 0, 0}, {0.6f, 0.1f, 0.05f});
  AddShape(sight.AddChild("Marks"), marks, {.Tint = theme::kLeaf, .Lit = false});
  sight.Add<BillboardLook>();
  weapons.ViseurPos = sight;
  return weapons;
}

Template BigBlast(float size) {
  // Captures the size by value, because the function runs after BigBlast has returned.
  return {"Blast", [size](Object& root) {
            Object& blast = AddBigExplosion(root, size);
            blast.SetRotation(LookRotation(kUp));
            blast.SetActive(true);
            MeshBuilder scorch;
            // The size is the radius, so 10 leaves a disc 20 m across. It starts 4 cm above the
            // root's origin, clear of level ground at that height.
            scorch.Paint(Color::Hex(0x1b1714)).Cylinder({0, 0.04f, 0}, {0, 0.1f, 0}, size, 20);
            AddShape(root.AddChild("Scorch"), scorch, {.Shine = 0});
          }};
}

AudioSource& AddAlarm(Object& parent) {
  AudioSource& alarm = AddCue(parent, Siren(), 0.5f);
  alarm.Loop = true;
  return alarm;
}

}  // namespace vandrel
