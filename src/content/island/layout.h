#pragma once

#include <memory>

#include "content/island/plan.h"

namespace vandrel::landscaping {

/// Lays the whole island out from its tables.
std::unique_ptr<Plan> LayOutIsland(bool for_the_eye);

// The steps of that, in their order.

/// A row of a zone's table: a piece of ground with what stands on it.
struct Site {
  explicit Site(const Table& row);

  Table Row;
  std::string Name;
  Spot Frame;  ///< that of its contents: for an airfield, the apron's, facing the runway
  std::optional<float> Level;
};

/// Levels the site's ground and reserves its airways.
void GradeSite(Plan& plan, const Site& site);
/// Lowers whatever land stands in an airway.
void ClearAirways(Plan& plan);
void FurnishSite(Plan& plan, const Site& site);
/// The junctions and roads of roads.json, with their cuttings and embankments.
void LayRoads(Plan& plan, const Table& roads);
/// Piers, towers, cables and parapets for the stretches that LayRoads left in the air.
void BuildBridges(Plan& plan);
/// Houses, lamps and avenues along those roads.
void LineRoads(Plan& plan, const Table& roads);
/// The rows of countryside.json that are solid: farms, rocks, pylons, boats at anchor.
void ScatterProps(Plan& plan, const Table& countryside);

// The parts of a site that have rules of their own.

Spot ApronOf(const Table& site);
void GradeAirfield(Plan& plan, const Site& site);
void BuildAirfield(Plan& plan, const Site& site);
/// Lights and markings for a strip whose surface something else provides, and its name.
void DressRunway(Plan& plan, const std::string& name, const Plot& strip, float height);
void BuildHelipad(Plan& plan, const std::string& name, const Spot& spot, float ground);
void BuildCarPark(Plan& plan, const Site& site, const Spot& spot, const Table& cars);
/// The first spot ahead where the ground has fallen to that height; `row` is blamed for none.
Spot DownTheShore(const Plan& plan, const Spot& ashore, float above_water, const Table& row);
void BuildJetty(Plan& plan, const std::string& name, const Spot& ashore, const Table& row);
void BuildTown(Plan& plan, const Site& site);
void BuildCircuit(Plan& plan, const Site& site);

/// Claims the ground under a road and its verges.
void ClaimRoad(Plan& plan, const Road& road);
/// Adds a road to the atlas, between two junctions that are there already.
void JoinRoad(Plan& plan, Road road, std::string_view from, std::string_view to);

}  // namespace vandrel::landscaping
