/*
 * Puts the surroundings of a scene around height zero, with the sea 260 m below and clouds
 * crossing from left to right. AddStage adds the camera last and returns it, so that a caller can
 * adjust it.
 */
#include "content/scenes/stage.h"

#include "content/nature/climate.h"
#include "content/nature/patterns.h"
#include "content/screens/notices.h"
#include "core/start_up.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "platform/sky.h"
#include "platform/terrain.h"

namespace vandrel {
namespace {

constexpr float kAltitude = 260;

void AddClouds(Object& scene, float wind) {
  constexpr float kCrossing = 2600;  // metres, from beyond one edge of the view to beyond the other
  // How many clouds are in the air at once, whatever the wind: rate times lifetime is always 46.
  // At 12 m/s that is one cloud about every 4.7 s, each living 217 s.
  constexpr float kCount = 46;
  // The quarter turn aims the emitter along x and lays its 1300 m width in depth, from 250 to 1550
  // m ahead. Wind must be above zero, as the lifetime divides by it. Prewarming fills the sky at
  // once, and the fades hide clouds as they appear and vanish.
  scene.AddChild("Clouds", {-kCrossing / 2, -kAltitude / 2, 900}, AngleAxis(90, kUp))
      .Add<ParticleSystem>(ParticleSettings{
          .Prewarm = true,
          .EmissionRate = kCount * wind / kCrossing,
          .Shape = {.Form = EmitterShape::Kind::Box, .BoxSize = {1300, 70, 1}},
          .StartLifetime = kCrossing / wind,
          .StartSpeed = wind,
          .StartSize = {130, 300},
          .StartRotation = 0.0f,
          .AlphaOverLife = {{0, 0}, {0.1f, 0.95f}, {0.9f, 0.95f}, {1, 0}},
          .Facing = ParticleFacing::Upright,
          .Surface = MakeMaterial({.Pattern = CloudHeap(), .Blending = Blend::Alpha, .Lit = false}),
      });
}

}  // namespace

Object& AddStage(Object& scene, const Pose& view, float field_of_view, float wind) {
  scene.AddChild("StartUp").Add<StartUp>().Scene = Config::SceneEnum::Garage;
  AddToasts(scene);
  scene.AddChild("Sky").Add<WeatherSystem>(LoadClimate());

  scene.AddChild("Sea", -kUp * kAltitude).Add<Water>().Ripples = WaterRipples();
  AddClouds(scene, wind);

  Object& camera = scene.AddChild("Camera", view.Position, view.Rotation);
  camera.Add<Camera>(Lens{.FieldOfView = field_of_view, .FarClip = 6000});
  camera.Add<AudioListener>();
  return camera;
}

}  // namespace vandrel
