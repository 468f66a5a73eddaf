#include "content/scenes/scenes.h"
#include "content/scenes/stage.h"
#include "content/screens/menu_screens.h"
#include "content/vehicles/aeroplanes/aeroplane.h"
#include "platform/animation.h"
#include "ui/menu/menu46.h"
#include "ui/menu/menu_props.h"

namespace vandrel {
namespace {

Object& AddFlyBy(Object& scene) {
  Object& flight = scene.AddChild("Fly-by", {4.2f, -0.6f, 19}, FromEuler({4, 222, -10}));
  const AnimationClip sway{
      .Length = 7,
      .Loop = true,
      .Joints = {{.Position = {{0, kZero}, {2.5f, {0, 0.3f, 0}}, {5, {0, -0.2f, 0}}, {7, kZero}},
                  .Rotation = {{0, kZero}, {3.5f, {-2, 3, -7}}, {7, kZero}}}}};
  Object& aircraft = flight.AddChild("Aircraft");
  aircraft.Add<Animator>(AnimationGraph({.States = {{"Sway", sway}}, .Entry = "Sway"}));
  for (const Ref<Object>& propeller :
       AddAeroplaneModel(aircraft, Config::AircraftEnum::Cesna).Blades) {
    auto& spin = propeller->Add<RotationModel>();
    spin.direction = kForward;
    spin.speed = 1300;
  }
  return flight;
}

void Build(Object& scene) {
  AddStage(scene, {kZero, FromEuler({2, 0, 0})}, 40, 60);
  AddMenuScreens(scene).my3DModel = AddFlyBy(scene);
}

}  // namespace

SceneRecipe MenuScene() { return {Build}; }

}  // namespace vandrel
