#pragma once

#include "platform/render.h"

namespace vandrel {

class MissionOne;

/// A plump star one metre across, facing along z.
const SharedMesh& StarMesh();
const SharedMaterial& StarSurface(bool lit);

/// Gives a mission its sign, below `shown`, and its icon on the map.
void AddMissionSign(MissionOne& mission, Object& shown, Object& map_icons);

}  // namespace vandrel
