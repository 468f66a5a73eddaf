#include "content/scenes/scenes.h"
#include "content/scenes/stage.h"
#include "content/screens/menu_screens.h"
#include "ui/menu/menu46.h"

namespace vandrel {
namespace {

void Build(Object& scene) {
  AddStage(scene, {{0, 120, 0}, FromEuler({-4, 0, 0})}, 40);
  AddMenuScreens(scene).my3DModel = scene.AddChild("Fly-by");
}

}  // namespace

SceneRecipe MenuScene() { return {Build}; }

}  // namespace vandrel
