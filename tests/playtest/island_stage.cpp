/*
 * Sets up the island without a visible window and steps it at a fixed frame time for taking
 * pictures. Load has to come before Look, SetQuality and Weather, which use what Build creates.
 * Shoot draws the scene as it stands and does not run a frame.
 */
#include "playtest/island_stage.h"

#include "content/island/island.h"
#include "content/nature/weather_scene.h"
#include "content/traffic/traffic.h"
#include "core/manage_object.h"
#include "core/manage_quality.h"
#include "platform/render.h"
#include "platform/terrain.h"
#include "platform/window.h"
#include "player/camera/camera_move.h"

namespace vandrel {

IslandStage::IslandStage(const PlaySettings& settings)
    : runtime_({.Seed = settings.Seed}), frame_seconds_(1.0f / settings.Fps) {
  Runtime::Install<Window>(WindowSettings{.Offscreen = true});
  Runtime::Install<Graphics>(MakeGlRenderer());
}

void IslandStage::Load() {
  Instantiate({"Stage", [this](Object& scene) { Build(scene); }});
  Frame();
}

void IslandStage::Build(Object& scene) {
  weather_ = AddWeather(scene);
  const IslandObjects island = BuildIsland(scene);

  camera_ = scene.AddChild("Camera");
  auto& quality = scene.Add<ManageQuality>();
  quality.mainTerrain = island.Land;
  quality.allCamera = {camera_->Add<Camera>()};
  quality.HideObjects = {island.Details};
  quality.myFTS = AddTraffic(scene);
  scene.Add<ManageObject>();

  // Clouds and lightning gather round the chase camera's target. It does no chasing here.
  auto& chase = camera_->Add<CameraMove>();
  chase.target = camera_;
  chase.SetEnabled(false);
}

void IslandStage::SetQuality(int quality) {
  Config::Quality = quality;
  // The level is also passed on as its share of the range: halfway from QualityLow to QualityHigh
  // gives 0.5.
  Config::MyQuality->SetQuality(InverseLerp(QualityLow, QualityHigh, static_cast<float>(quality)));
}

void IslandStage::Look(Vec3 from, Vec3 at) {
  // The position goes first, because the turn depends on where the camera stands.
  camera_->SetPosition(from);
  camera_->LookAt(at);
}

void IslandStage::RunFor(float seconds) {
  // The count is rounded once: at 60 frames a second, 0.5 s is 30 frames, and less than half a
  // frame runs none.
  for (int left = FramesIn(seconds); left > 0; --left) Frame();
}

Picture IslandStage::Shoot() {
  runtime_.Draw();
  return Graphics::Get().ReadScreen();
}

}  // namespace vandrel
