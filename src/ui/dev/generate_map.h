#pragma once

#include <vector>

#include "platform/picture.h"
#include "platform/scene.h"

namespace vandrel {

class MissionOne;

/// A developer tool for making the map's art: one button that writes "Minimap.png" to the data
/// folder, the island's square in the map's own projection with a red cross at each mission.
class GenerateMap : public Component {
 public:
  Ref<Object> AllMissions;
  std::vector<Ref<MissionOne>> allLevelPositions;
  float ratioMap2D3D = 0;  ///< pixels to the metre
  int sizePNG = 512;       ///< pixels along each side
  Picture myMiniMap;

  /// Column and row of a ground position, x to the right and z upwards.
  Int2 Project(Vec3 position) const;
  void DrawCross(Int2 centre);
  void Generate();

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace vandrel
