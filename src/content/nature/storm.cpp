/*
 * Builds the storm template: an ambient flash, a lightning bolt and the thunder that goes with
 * them. The light and the bolt each have an Animator that plays the same flicker, and the
 * "Strength" curve drives the light's intensity and the bolt's opacity. The "Begin" event at the
 * start of a flicker gives the bolt a new shape. LightningTempest receives the flash object and
 * four synthesised clips.
 */
#include "content/kit/sound.h"
#include "content/nature/weather_scene.h"
#include "platform/animation.h"
#include "platform/render.h"
#include "world/lightning_tempest.h"

namespace vandrel {
namespace {

constexpr float kFlashSeconds = 0.45f;
constexpr float kThunderSeconds = 4.5f;
constexpr Color kFlashColor = Color::Hex(0xc4ccff);

/// Adds a crooked channel that runs down the xy plane, and its forks.
void AddChannel(Mesh& bolt, Random& random, Vec2 point, float lean, int steps, float width) {
  struct Lane {
    float Offset;  ///< in widths
    Color Tint;
  };
  // The cross-section of a channel: a white core, a faint tint close by, and a glow that fades to
  // nothing nine widths out.
  constexpr Lane kLanes[] = {{-9, kFlashColor.WithAlpha(0)},
                             {-1.6f, kFlashColor.WithAlpha(0.25f)},
                             {0, kWhite},
                             {1.6f, kFlashColor.WithAlpha(0.25f)},
                             {9, kFlashColor.WithAlpha(0)}};
  constexpr uint32_t kLaneCount = std::size(kLanes);

  std::vector<Vec2> forks;
  for (int step = 0; step <= steps; ++step) {
    // Fades in over the first two steps and out over the last six. With 42 steps, step 0 has 0.2,
    // step 1 has 0.7, step 39 has 0.5 and step 42 has 0.
    const float strength = std::min({1.0f, step / 2.0f + 0.2f, (steps - step) / 6.0f});
    for (uint32_t lane = 0; lane < kLaneCount; ++lane) {
      const auto here = static_cast<uint32_t>(bolt.Vertices.size());
      const auto [offset, tint] = kLanes[lane];
      bolt.Vertices.push_back({.Position = {point.x + offset * width, point.y, 0},
                               .Tint = tint.WithAlpha(tint.A * strength)});
      if (step == 0 || lane == 0) continue;
      const uint32_t above = here - kLaneCount;
      // Two triangles join this vertex to its left neighbour and the row above. Vertex 6 of a new
      // mesh gives 6, 5, 0 and 6, 0, 1.
      bolt.Indices.insert(bolt.Indices.end(), {here, here - 1, above - 1, here, above - 1, above});
    }
    // Forks are only noted here and drawn after the loop, because `above` relies on the rows of
    // one channel lying next to each other in the vertex list.
    if (random.Chance(0.14f)) forks.push_back(point);
    point += Vec2{lean + random.Between(-9, 9), -random.Between(6, 16)};
  }
  // Ends the recursion: a bolt of 42 steps has forks of 14, those have forks of 4, and these stop
  // here.
  if (steps < 10) return;
  for (const Vec2 fork : forks) {
    AddChannel(bolt, random, fork, random.Chance(0.5f) ? 6.0f : -6.0f, steps / 3, width * 0.6f);
  }
}

SharedMesh Bolt(uint64_t seed) {
  Random random(seed);
  Mesh bolt;
  // Each step falls by 6 to 16, so the main channel ends between 82 and 502 below zero.
  AddChannel(bolt, random, {0, 170}, 0, 42, 1.1f);
  return Share(std::move(bolt));
}

/// A crack, and then a rumble that rolls away.
AudioClip ThunderClip(uint32_t seed) {
  return Synthesise(kThunderSeconds, [seed] {
    const auto offset = static_cast<float>(seed);
    const auto rolling = [offset](float t) {
      return 0.65f + 0.35f * std::sin(t * (5 + offset)) * std::sin(t * 2.3f + offset);
    };
    Sound crack = Sound::Noise(NoiseColor::Pink, 1, seed);
    // The seed also lowers the starting cutoff, from 5000 for seed 1 to 2000 for seed 4. A seed of
    // 6 would bring it to zero, so seeds must stay below that.
    crack.LowPass({{0, 6000 - 1000 * offset}, {0.6f, 400}}).Decay(0.12f).Normalise();
    Sound thunder = Sound::Noise(NoiseColor::Brown, kThunderSeconds, seed);
    thunder.LowPass({{0, 700}, {kThunderSeconds, 90}}).Gain(rolling).Decay(1.1f).Normalise();
    return thunder.Mix(crack, 0.7f).Overdrive(1.5f).Fade(0.004f, 1.2f).Normalise(0.8f);
  });
}

/// Plays a flicker as the state of that name, and hands its strength to `show`.
Animator& AddFlicker(Component& shown, const std::string& state, std::function<void(float)> show) {
  const AnimationClip flicker{
      .Length = kFlashSeconds,
      .Curves = {{"Strength",
                  {{0, 1}, {0.06f, 1}, {0.11f, 0.3f}, {0.17f, 0.85f}, {kFlashSeconds, 0}}}},
      .Events = {{0, "Begin"}}};
  auto& animator = shown.Owner().Add<Animator>(AnimationGraph({.States = {{state, flicker}}}));
  animator.OnCurve("Strength").Subscribe(shown, std::move(show));
  return animator;
}

void BuildStorm(Object& root) {
  auto& flash = root.AddChild("Flash").Add<Light>();
  flash.Kind = LightKind::Ambient;
  flash.Tint = kFlashColor;
  flash.Intensity = 0;
  AddFlicker(flash, "light_intensity",
             [&flash](float strength) { flash.Intensity = 0.3f * strength; });

  Object& strike = root.AddChild("Lightning");
  auto& bolt = strike.Add<MeshRenderer>(
      nullptr, MakeMaterial({.Blending = Blend::Additive, .Lit = false, .TwoSided = true}));
  Animator& animator = AddFlicker(bolt, "lighting", [&bolt](float strength) {
    bolt.Surface()->Tint.A = strength;
    bolt.SetEnabled(strength > 0);
  });
  // The count is raised before use, so the first bolt has seed 1 and each later flicker gets
  // another shape.
  animator.OnEvent("Begin").Subscribe(
      bolt, [&bolt, count = 0]() mutable { bolt.SetShape(Bolt(++count)); });

  auto& tempest = strike.Add<LightningTempest>();
  tempest.mainLight = flash.Owner();
  tempest.storm1 = ThunderClip(1);
  tempest.storm2 = ThunderClip(2);
  tempest.storm3 = ThunderClip(3);
  tempest.storm4 = ThunderClip(4);
  strike.Add<AudioSource>().Clip = tempest.storm1;
}

}  // namespace

Template StormEffects() { return {"Storm", BuildStorm}; }

}  // namespace vandrel
