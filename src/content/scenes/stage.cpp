#include "content/scenes/stage.h"

#include "content/nature/climate.h"
#include "content/screens/notices.h"
#include "core/start_up.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/sky.h"

namespace vandrel {

Object& AddStage(Object& scene, const Pose& view, float field_of_view) {
  scene.AddChild("StartUp").Add<StartUp>().Scene = Config::SceneEnum::Garage;
  AddToasts(scene);
  scene.AddChild("Sky").Add<WeatherSystem>(LoadClimate());

  Object& camera = scene.AddChild("Camera", view.Position, view.Rotation);
  camera.Add<Camera>(Lens{.FieldOfView = field_of_view, .FarClip = 6000});
  camera.Add<AudioListener>();
  return camera;
}

}  // namespace vandrel
