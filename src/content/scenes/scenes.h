#pragma once

#include "platform/scene.h"

namespace vandrel {

/// Reads the tables, binds the controls, and registers every scene and resource.
/// A `start_mission` other than 0 makes the open world begin in that mission.
void AddGameContent(int start_mission);

SceneRecipe MenuScene();
SceneRecipe GarageScene();
SceneRecipe FreeFlightScene(int start_mission);
/// The developer's texture painter, and the sprites that it lays.
SceneRecipe PainterScene();
void AddPainterResources();

}  // namespace vandrel
