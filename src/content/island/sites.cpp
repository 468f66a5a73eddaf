/*
 * Carries out the rows of a site's table on the plan. GradeSite shapes and claims the ground and
 * records airways, ClearAirways cuts the land down beneath them, and FurnishSite adds what stands
 * or lies on top. Rows are placed in the site's Frame, and most heights come from HeightOf, which
 * may read the ground. Grading therefore has to be done for heights to come out right, and
 * ClearAirways has to run after the sites have added their airways.
 */
#include <fmt/format.h>

#include "content/island/layout.h"

namespace vandrel::landscaping {
namespace {

Plot PlotOf(const Site& site, const Table& row) {
  return {site.Frame.Moved(row), row["size"].As<Vec2>()};
}

/// The height that a row stands at: its own "height", or else the site's level or the ground.
float HeightOf(const Plan& plan, const Site& site, const Table& row) {
  // With a level of 5, a "lift" of 2 gives 7. A "height" of 9 gives 9, whatever the level or lift.
  const float ground = site.Level.value_or(plan.Ground(site.Frame.Moved(row).Origin));
  return row.Or("height", ground + row.Or("lift", 0.0f));
}

/// The spots of a row with a "grid" of [columns, rows] at "step", less those that "chance" drops.
std::vector<Spot> SpotsOf(Plan& plan, const Site& site, const Table& row) {
  const Int2 grid(row.Or("grid", Vec2(1)));
  const Vec2 step = row.Or("step", Vec2(0));
  const float chance = row.Or("chance", 1.0f), askew = row.Or("askew", 0.0f);
  std::vector<Spot> spots;
  for (int z = 0; z < grid.y; ++z) {
    for (int x = 0; x < grid.x; ++x) {
      // "at" is the first spot of the grid, not its middle: from x = 10, three columns at a step
      // of 5 stand at 10, 15 and 20.
      const Vec2 at = row.Or("at", Vec2(0)) + Vec2(x, z) * step;
      // Drawn before the chance and for dropped spots too, so that dropping one does not save a
      // draw here and shift the headings after it.
      const float heading = row.Or("heading", 0.0f) + plan.Dice.Between(-askew, askew);
      if (plan.Dice.Chance(chance)) spots.push_back(site.Frame.Moved(at, heading));
    }
  }
  return spots;
}

void PutProps(Plan& plan, const Site& site, const Table& row) {
  for (const Spot& spot : SpotsOf(plan, site, row)) {
    // A single "model" becomes a list of one, so both forms go through the same draw.
    const std::vector<Table> choice =
        row.Has("model") ? std::vector{row["model"]} : row["models"].Rows();
    if (choice.empty()) row.Refuse("at least one model");
    Prop prop{&plan.Catalogue.Pick(plan.Dice.Pick(choice), plan.Dice), spot};
    prop.Scale = row.Or("scale", 1.0f);
    // HeightOf would fall back on the site's level, so it is only asked when the row gives a
    // height of its own. Otherwise Height stays unset here, although Statics needs it by the time
    // it reads the prop.
    if (row.Has("height") || row.Has("lift")) prop.Height = HeightOf(plan, site, row);
    plan.Put(prop);
  }
}

void AddRoute(Plan& plan, const Site& site, const Table& row) {
  Route route{fmt::format("{}.{}", site.Name, row["name"].As<std::string>())};
  const bool closed = row.Or("closed", false);
  const float width = row["width"].Float(1);
  const std::vector<Vec2> line =
      CurveThrough(ReadWaypoints(row["line"], site.Frame), row["step"].Float(1), closed);
  for (size_t i = 0; i < line.size(); ++i) {
    const float water = plan.Names.WaterLevel(line[i]);
    // Follows the ground, but never dips below the water's surface.
    route.Points.push_back(AtHeight(line[i], std::max(plan.Ground(line[i]), water)));
    if (!row.Has("marker")) continue;
    const Spot gate{line[i], Normalized(line[(i + 1) % line.size()] - line[i])};
    for (const float side : {-0.5f, 0.5f}) {
      plan.Put(
          {&plan.Catalogue.Pick(row["marker"], plan.Dice), gate.Moved({side * width, 0}), water});
    }
  }
  // `closed` counts as 1 and adds the leg home: with four points, i reaches 4 and line[4 % 4] is
  // the first again.
  for (size_t i = 1; i < line.size() + closed; ++i) {
    const Vec2 from = line[i - 1], to = line[i % line.size()];
    // The claim reaches 20 m past the leg on all sides, so that neighbouring claims overlap at
    // bends. A leg of 10 m on a route 30 m wide claims 70 by 50 m.
    plan.Claim({{(from + to) / 2.0f, Normalized(to - from)}, {width + 40, Distance(from, to) + 40}},
               Use::Lawn);
  }
  plan.Names.Routes.push_back(std::move(route));
}

}  // namespace

Site::Site(const Table& row)
    : Row(row),
      Name(row["name"].As<std::string>()),
      Frame(row.Has("runway") ? ApronOf(row) : Spot{}.Moved(row)) {
  if (row.Has("level")) Level = row["level"].Float();
  // BuildTown, BuildCircuit and BuildCarPark read Level without checking it, so a row that lacks
  // it has to be refused here.
  for (const char* needs_level : {"runway", "town", "circuit", "car_park"}) {
    if (row.Has(needs_level) && !Level) row.Refuse("a \"level\"");
  }
}

void GradeSite(Plan& plan, const Site& site) {
  if (site.Row.Has("runway")) GradeAirfield(plan, site);
  // Rows are handled in the table's order. Without a level or "height", a row takes the ground as
  // it is when its turn comes, so the order can matter.
  for (const Table& row : RowsOf(site.Row, "ground")) {
    const Plot plot = PlotOf(site, row);
    plan.Level(plot, HeightOf(plan, site, row), row["fade"].Float(1));
    plan.Claim(plot, row.Or("bare", false) ? Use::Covered : Use::Lawn);
    if (row.Has("paint")) plan.Patches.push_back({plot, row["paint"].As<Color>()});
  }
  for (const Table& row : RowsOf(site.Row, "lanes")) {
    const Plot lane = PlotOf(site, row);
    const float water = plan.Names.WaterLevel(lane.Middle.Origin);
    plan.Airways.push_back({lane, water});
    // The lane is named by its near end, facing along it: one 600 m long starts 300 m behind its
    // middle.
    plan.Names.WaterLanes.push_back({site.Name,
                                     lane.Middle.Moved({0, -lane.Size.y / 2}).Raised(water),
                                     lane.Size.y, lane.Size.x});
  }
  for (const Table& row : RowsOf(site.Row, "decks")) {
    plan.Airways.push_back({PlotOf(site, row), HeightOf(plan, site, row)});
  }
}

// Lowers land that stands too high round each airway and never raises any. Airways may overlap, as
// each one starts from what the last one left.
void ClearAirways(Plan& plan) {
  constexpr float kFade = 320, kRise = 0.006f, kLowestBank = 2.6f;
  for (const Airway& airway : plan.Airways) {
    // The margins are doubled because Size spans both sides. They take in the whole fade, or the
    // cut would end in a step.
    const Plot reach{airway.Strip.Middle,
                     airway.Strip.Size + 2.0f * Vec2(150 + kFade, Airway::kApproach + kFade)};
    // Over water the floor is 2.6 m higher, which leaves low banks standing. The strip counts as
    // on water if the ground at its middle is more than 1 m below its level.
    const bool on_water = plan.Ground(airway.Strip.Middle.Origin) < airway.Level - 1;
    const float floor = airway.Level + (on_water ? kLowestBank : 0);
    plan.Heights.Within(reach.Extent(), [&](Int2 cell, Vec2 point) {
      float& height = plan.Heights.At(cell);
      if (height <= floor || plan.Settled.At(cell)) return;
      // The allowed height climbs by 6 m for each 1000 m that Beyond gives.
      const float highest = std::min(height, floor + kRise * airway.Beyond(point));
      // The cut is full at distance 0, half at 160 m and gone at 320 m. Where 10 m is allowed, a
      // hill of 40 m becomes 25 m at the halfway mark.
      height = Lerp(highest, height, SmoothStep(0, kFade, airway.DistanceTo(point)));
    });
  }
}

void FurnishSite(Plan& plan, const Site& site) {
  plan.Reseed(site.Name, site.Frame.Origin);
  const Table& table = site.Row;
  const auto name_of = [&](const Table& row) {
    return fmt::format("{}.{}", site.Name, row["name"].As<std::string>());
  };

  // The order below matters: "places" look through the plan's slabs, so whatever paves has to come
  // before them.
  if (table.Has("runway")) BuildAirfield(plan, site);
  if (table.Has("town")) BuildTown(plan, site);
  if (table.Has("circuit")) BuildCircuit(plan, site);
  if (table.Has("car_park"))
    BuildCarPark(plan, site, site.Frame.Moved(table["car_park"]), table["car_park"]["cars"]);

  for (const Table& row : RowsOf(table, "decks")) {
    DressRunway(plan, site.Name, PlotOf(site, row), HeightOf(plan, site, row));
  }
  for (const Table& row : RowsOf(table, "paving")) {
    plan.Pave({PlotOf(site, row), HeightOf(plan, site, row) + kPavingRise,
               row.Or("paint", kConcrete), row.Or("wall", 0.0f)});
    // Relies on Pave having just added its slab at the end of the list.
    if (row.Or("jointed", false)) plan.Joint(plan.Slabs.back());
  }
  for (const Table& row : RowsOf(table, "markings")) {
    for (const Spot& spot : SpotsOf(plan, site, row)) {
      plan.Mark({spot, row["size"].As<Vec2>()}, HeightOf(plan, site, row) + kPavingRise,
                row.Or("paint", kLineYellow));
    }
  }
  for (const Table& row : RowsOf(table, "surfaces")) {
    plan.Mark(PlotOf(site, row), HeightOf(plan, site, row) + kPavingRise, row["paint"].As<Color>(),
              Sight::Far, Finish::Stain);
  }
  for (const Table& row : RowsOf(table, "helipads")) {
    BuildHelipad(plan, name_of(row), site.Frame.Moved(row), HeightOf(plan, site, row));
  }
  for (const Table& row : RowsOf(table, "jetties"))
    BuildJetty(plan, name_of(row), site.Frame.Moved(row), row);
  for (const Table& row : RowsOf(table, "props")) PutProps(plan, site, row);
  for (const Table& row : RowsOf(table, "trees")) {
    for (const Spot& spot : SpotsOf(plan, site, row))
      plan.Plantings.push_back({row["kind"], spot.Origin});
  }
  for (const Table& row : RowsOf(table, "routes")) AddRoute(plan, site, row);
  for (const Table& row : RowsOf(table, "beaches")) {
    const Spot sand = DownTheShore(plan, site.Frame.Moved(row), 1.5f, row);
    plan.Name(name_of(row), sand, plan.Ground(sand.Origin));
  }
  for (const Table& row : RowsOf(table, "places")) {
    const Spot spot = site.Frame.Moved(row);
    // DistanceTo clamps to exactly 0 inside a plot, so comparing with == works. The slabs of other
    // sites count too, if they are already in the plan.
    const bool paved = std::ranges::any_of(
        plan.Slabs, [&](const Slab& slab) { return slab.Area.DistanceTo(spot.Origin) == 0; });
    plan.Name(name_of(row), spot, HeightOf(plan, site, row) + (paved ? kPavingRise : 0));
    plan.Claim({spot, Vec2(row.Or("clearing", 16.0f))}, Use::Lawn);
  }
}

}  // namespace vandrel::landscaping
