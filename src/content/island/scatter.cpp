/*
 * Sets out the things that repeat across the countryside: roadside linings, strewn props and power
 * lines. Table rows give the pattern, the plan's dice the variation, and accepted objects land in
 * the plan's lists. LineRoads gets its spots from BesideRoad, while ScatterProps first runs pylons
 * along curves and then has Strew fill ovals. The dice are shared, so the order of draws affects
 * the outcome, and each road and each oval calls Reseed before drawing.
 */
#include "content/island/layout.h"

namespace vandrel::landscaping {
namespace {

// Dice.Pick needs something to pick from, so this relies on Refuse not returning.
const Model& PickModel(Plan& plan, const Table& row) {
  const std::vector<Table> names = row["models"].Rows();
  if (names.empty()) row["models"].Refuse("at least one model");
  return plan.Catalogue.Pick(plan.Dice.Pick(names), plan.Dice);
}

/// Spots on both sides of a road, facing it, for a row with "every" and "back" in metres.
std::vector<Spot> BesideRoad(Plan& plan, const Road& road, const Table& row) {
  const float every = row["every"].Float(5), aside = road.Width / 2 + row["back"].Float(0);
  const float chance = row.Or("chance", 1.0f);
  // Given as shares of the road's points, not of its length: (0.25, 0.75) on 200 points allows
  // indices 50 to 150.
  const Vec2 stretch = row.Or("stretch", Vec2(0, 1)) * static_cast<float>(road.Line.size());
  std::vector<Spot> spots;
  float due = 20;
  // Leaves out the last two segments, so a line of fewer than four points gets no spots. Adding to
  // i rather than subtracting from the size keeps short lines from wrapping round.
  for (size_t i = 1; i + 2 < road.Line.size(); ++i) {
    const Vec2 a = OnPlan(road.Line[i - 1]), b = OnPlan(road.Line[i]);
    const Spot along{a, Normalized(b - a)};
    // What is left of the distance carries over to the next segment. With segments of 8 m, the
    // first spot falls 4 m into the third, as 20 - 8 - 8 = 4.
    for (; due < Distance(a, b); due += every) {
      const bool on_land = std::abs(road.Line[i].y - plan.Ground(b)) < 0.5f;
      for (const float side : {-1.0f, 1.0f}) {
        if (on_land && i >= stretch.x && i <= stretch.y && plan.Dice.Chance(chance)) {
          spots.push_back(along.Moved({side * aside, due}, -side * 90));
        }
      }
    }
    due -= Distance(a, b);
  }
  return spots;
}

/// Up to "count" props in an oval, where the ground lies within "heights" of the water there.
void Strew(Plan& plan, const Table& row) {
  const Oval oval(row);
  plan.Reseed("strewn", oval.Center + oval.Radii * row["count"].Float());
  const Vec2 heights = row["heights"].As<Vec2>(), scales = row.Or("scales", Vec2(1));
  const bool afloat = row.Or("afloat", false);
  const float uneven = row.Or("uneven", afloat ? kInfinity : 2), apart = row.Or("apart", 0.0f);
  const size_t first = plan.Props.size(), count = row["count"].Int(1, 2000);

  // Refused points only cost an attempt, so an oval with too little room ends up short of its
  // count. A count of 50 allows 3000 attempts.
  for (size_t attempt = 0; attempt < 60 * count && plan.Props.size() < first + count; ++attempt) {
    const Vec2 point = oval.Center + plan.Dice.InCircle() * oval.Radii;
    const float water = plan.Names.WaterLevel(point), height = plan.Ground(point) - water;
    const auto crowds = [&](const Prop& other) {
      return Distance(other.Where.Origin, point) < apart;
    };
    // Spacing is checked from `first` on, thus only against this row's own props.
    if (height < heights.x || height > heights.y ||
        std::any_of(plan.Props.begin() + first, plan.Props.end(), crowds)) {
      continue;
    }
    const float heading = row.Has("heading") ? row["heading"].Float() + plan.Dice.Between(-12, 12)
                                             : plan.Dice.Between(0, 360);
    Prop prop{&PickModel(plan, row), Spot::Facing(point, heading)};
    prop.Scale = plan.Dice.Between(scales.x, scales.y);
    if (afloat) prop.Height = water;
    plan.TryToPut(prop, uneven);
  }
}

}  // namespace

void LineRoads(Plan& plan, const Table& roads) {
  for (const Table& row : roads["roads"].Rows()) {
    const Road& road = plan.Names.RoadNamed(row["name"].As<std::string>());
    plan.Reseed(road.Name, Vec2(0));
    for (const Table& name : RowsOf(row, "lined")) {
      for (const Table& lining : roads["linings"][name.As<std::string>()].Rows()) {
        for (const Spot& spot : BesideRoad(plan, road, lining)) {
          if (lining.Has("tree")) {
            if (plan.Uses.Nearest(spot.Origin) <= Use::Garden)
              plan.Plantings.push_back({lining["tree"], spot.Origin});
          } else if (const Model& model = PickModel(plan, lining); !model.Solids.empty()) {
            plan.TryToPut({&model, spot});
          } else if (plan.Ceiling(spot.Origin) > plan.Ground(spot.Origin) + 12) {
            // `model` is still in scope from the condition above. A model without solids skips
            // TryToPut and needs only 12 m of free height.
            plan.Put({&model, spot});
          }
        }
      }
    }
  }
}

void ScatterProps(Plan& plan, const Table& countryside) {
  for (const Table& row : countryside["power_lines"].Rows()) {
    const std::vector<Vec2> line = CurveThrough(ReadWaypoints(row["line"]), row["every"].Float(20));
    // This reference lasts only as long as nothing else is added to PowerLines in the loop.
    std::vector<Pose>& pylons =
        plan.PowerLines.emplace_back(PowerLine{row["wires"].ListOf<Vec3>()}).Pylons;
    for (size_t i = 0; i < line.size(); ++i) {
      // Faces from the previous point to the next, which halves the angle at a bend. At either end
      // the point itself stands in for its missing neighbour.
      const Spot spot{line[i], Normalized(line[std::min(i + 1, line.size() - 1)] -
                                          line[std::max<size_t>(i, 1) - 1])};
      // A refused pylon is left out, and the wires then span from the one before it to the one
      // after.
      if (plan.TryToPut({&PickModel(plan, row), spot}, 6))
        pylons.push_back(spot.Raised(plan.Ground(line[i])));
    }
  }
  for (const Table& row : countryside["strewn"].Rows()) Strew(plan, row);
}

}  // namespace vandrel::landscaping
