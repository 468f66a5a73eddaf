#pragma once

#include "platform/picture.h"
#include "platform/scene.h"
#include "platform/terrain.h"

namespace vandrel {

/// Checks the grass grid against the ground: for each cell, a ray from high above its point, and
/// a mark where the ground tagged "Terrain" is the first thing hit. A shipped game has no editor
/// view to draw such rays in, so the marks become "GrassGrid.png" in the data folder, a pixel a
/// cell with x to the right and z upwards: green where the ground is met, clear where it is not.
/// It runs once, on its button, as a million rays would stall every start.
class GrassCreatorDebug : public Component {
 public:
  Ref<Terrain> terrain;
  Picture grid;

  /// Metres from the terrain's corner along one axis of cell `i`, for cells `d` metres apart.
  static float CellOffset(int i, float d);
  void DrawGrid();

  void OnFrame() override;
};

}  // namespace vandrel
