/*
 * Answers for the height of land and water at a point of the map.
 */
#include "content/island/atlas.h"

#include "platform/physics/height_field.h"

namespace vandrel {

float Atlas::GroundHeight(Vec2 point) const {
  // The field counts from its corner, so the world's origin falls at half its size.
  const Vec2 local = point + Heights->Size() / 2;
  return Heights->HeightAt(local.x, local.y);
}

float Atlas::WaterLevel(Vec2 point) const {
  for (const Lake& lake : Lakes) {
    if (lake.Area.Contains(point)) return lake.Level;
  }
  return 0;
}

}  // namespace vandrel
