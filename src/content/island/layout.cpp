/*
 * Reads the tables and runs the steps that turn them into a finished plan. All sites are graded
 * and the airways cleared before any site is furnished, so what is placed reads ground that other
 * sites no longer change. Roads may still reshape it, so heights left open are settled last.
 */
#include "content/island/layout.h"

#include "platform/physics/height_field.h"

namespace vandrel::landscaping {

std::unique_ptr<Plan> LayOutIsland(bool for_the_eye) {
  const Table index = Table::Load("island/island.json");
  auto plan = std::make_unique<Plan>(Table::Load("island/land.json"), index["models"], for_the_eye);

  std::vector<Site> sites;
  for (const std::string& zone : index["zones"].ListOf<std::string>()) {
    for (const Table& row : Table::Load("island/zones/" + zone).Rows()) sites.emplace_back(row);
  }
  for (const Site& site : sites) GradeSite(*plan, site);
  ClearAirways(*plan);
  for (const Site& site : sites) FurnishSite(*plan, site);

  const Table roads = Table::Load("island/roads.json");
  LayRoads(*plan, roads);
  BuildBridges(*plan);
  LineRoads(*plan, roads);
  ScatterProps(*plan, Table::Load("island/countryside.json"));

  for (Prop& prop : plan->Props) {
    // A height that an earlier step has set is kept.
    if (prop.Height) continue;
    // A building's foundation fills the gap on the low side; anything else beds into the slope.
    const Vec2 ground = GroundRange(*plan, FootprintOf(prop));
    // Where the ground under a building runs from 10 to 12 metres, it stands at 12 and counts as
    // on a slope.
    prop.Height = prop.Shape->OnMap != kClear ? ground.y : plan->Ground(prop.Where.Origin);
    prop.OnSlope = *prop.Height > ground.x + 0.02f;
  }
  // Built from the heights as they stand after every step, so later changes to the plan's grid
  // would not belong here.
  plan->Names.Heights = std::make_shared<HeightField>(plan->Heights.Side(), plan->Heights.Step(),
                                                      plan->Heights.Values());
  return plan;
}

}  // namespace vandrel::landscaping
