/*
 * Builds the scene in which a character is picked: the shared stage, a podium whose top lies at
 * height zero, the picker's screens and a few developer tools. Build ties the picker to a turned
 * parent for its models and to the particle burst that serves as its transition effect.
 */
#include "content/kit/mesh_builder.h"
#include "content/kit/theme.h"
#include "content/scenes/scenes.h"
#include "content/scenes/stage.h"
#include "content/screens/picker_screens.h"
#include "core/active_in_debug.h"
#include "core/take_screenshot.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "ui/dev/debug_material.h"
#include "ui/pickers/character_ui.h"

namespace vandrel {
namespace {

// The character stands on a helipad that floats among the clouds.
void AddPodium(Object& scene) {
  MeshBuilder podium;
  // The cone widens upwards to 1.55, just inside the disc's 1.6, so the rim hides the joint.
  podium.Paint(theme::kNavy).Cone({0, -1.6f, 0}, {0, -0.2f, 0}, 0.4f, 1.55f, 40);
  podium.Paint(theme::kMist).Cylinder({0, -0.2f, 0}, {0, 0, 0}, 1.6f, 40);
  podium.Paint(theme::kSun).Torus({0, 0, 0}, kUp, 1.3f, 0.035f, 40);
  scene.AddChild("Podium").Add<MeshRenderer>(Share(podium.Build()), MakeMaterial({.Shine = 0.3f}));
}

Object& AddSparkles(Object& scene) {
  Object& sparkles = scene.AddChild("Sparkles", {0, 0.9f, 0});
  // With no emission over time and no loop, the burst of 40 is the whole effect; its longest-lived
  // particle is gone 0.7 s later.
  sparkles.Add<ParticleSystem>(ParticleSettings{
      .Duration = 0.5f,
      .Looping = false,
      .EmissionRate = 0.0f,
      .Bursts = {{0, 40}},
      .Shape = {.Form = EmitterShape::Kind::Sphere, .Radius = 0.7f},
      .StartLifetime = {0.3f, 0.7f},
      .StartSpeed = {0.5f, 1.8f},
      .StartSize = {0.05f, 0.16f},
      .StartColor = {kWhite, theme::kSun},
      .Surface = MakeMaterial(
          {.Pattern = ParticleSystem::Puff(), .Blending = Blend::Additive, .Lit = false}),
  });
  return sparkles;
}

void Build(Object& scene) {
  // Pitched down by 6.5 degrees from 5.4 m away, the view drops about 0.6 m, so it centres some
  // 0.63 m above the podium.
  AddStage(scene, {{0, 1.25f, -5.4f}, FromEuler({6.5f, 0, 0})}, 36, 12);
  AddPodium(scene);
  CharacterUI& picker = AddCharacterPicker(scene);
  // A half turn points the parent's forward at the camera, which stands at negative z; the other
  // 15 degrees turn it slightly aside.
  picker.modelParent = scene.AddChild("Models", kZero, AngleAxis(195, kUp));
  picker.TransitionEffect = AddSparkles(scene);

  Object& tools = scene.AddChild("Developer");
  tools.Add<ActiveInDebug>();
  tools.Add<DebugSmoke>();
  tools.Add<TakeScreenshot>();
}

}  // namespace

SceneRecipe GarageScene() { return {Build}; }

}  // namespace vandrel
