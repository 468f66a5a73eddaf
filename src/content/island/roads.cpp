/*
 * Lays the roads of a table on the plan and shapes the ground to carry them. Junctions come first,
 * each on levelled ground, because the roads take their end heights from them. Each road then gets
 * a course, a smoothed profile and its earthworks, and marks the ground it has fixed as settled,
 * which later roads leave alone and adopt as their own height. Until the end the lines hold the
 * height of the ground below the paving; when all the earthworks are done, each road is laid on
 * the result and raised by the paving.
 */
#include "content/island/layout.h"

namespace vandrel::landscaping {
namespace {

constexpr float kStep = 10;
// Over one step of 10 m this allows a climb of 0.9 m.
constexpr float kSteepestGrade = 0.09f;
constexpr float kLowestOverWater = 2.6f;

/// A road is level for this many points from a junction, so that all its arms agree.
constexpr size_t kLevelPoints = 4;

/// Beside its edge the ground is at the road's height for this far, and then eases back.
constexpr float kVerge = 15, kBank = 42;

// The pointer goes stale once another junction is added, as EndOf may do, so look it up anew
// instead of keeping it.
Junction* FindJunction(Plan& plan, std::string_view name) {
  const auto found = std::ranges::find(plan.Names.Junctions, name, &Junction::Name);
  return found == plan.Names.Junctions.end() ? nullptr : &*found;
}

/// A road ends at a junction, or at a site's gate, which it meets squarely.
Waypoint EndOf(Plan& plan, const Table& name, bool starts) {
  const std::string text = name.As<std::string>();
  if (const Junction* junction = FindJunction(plan, text)) return {OnPlan(junction->Position)};
  const auto gate = std::ranges::find(plan.Names.Places, text, &NamedPlace::Name);
  if (gate == plan.Names.Places.end()) name.Refuse("the name of a junction or a place");
  // The gate becomes a junction of the same name, which the later lookups by name rely on. Another
  // road to this gate finds that junction and is given no direction.
  plan.Names.Junctions.push_back({text, gate->At.Position});
  // A road leaves along the gate's forward direction and arrives against it.
  return {OnPlan(gate->At.Position),
          OnPlan(gate->At.Rotation * kForward) * (starts ? 1.0f : -1.0f)};
}

/// That of the ground, as far as it leaves an easy climb to each site's gate.
float JunctionHeight(const Plan& plan, Vec2 point) {
  float height = plan.Ground(point);
  for (const auto& [name, at] : plan.Names.Places) {
    if (!name.ends_with(".gate")) continue;
    // The first 80 m are left out, and 0.7 of the steepest grade is used to leave some slack: 280
    // m from a gate the height may differ by 200 * 0.063 = 12.6 m.
    const float climb =
        std::max(Distance(OnPlan(at.Position), point) - 80, 0.0f) * kSteepestGrade * 0.7f;
    height =
        Clamp(height, at.Position.y - kPavingRise - climb, at.Position.y - kPavingRise + climb);
  }
  return height;
}

/// The highest profile that is nowhere above `heights` and nowhere too steep. With a `sign` of -1,
/// the lowest that is nowhere below them.
std::vector<float> Eased(std::vector<float> heights, float sign) {
  const auto limit = [&](float& height, float neighbour) {
    // A sign of -1 turns the minimum into a maximum and the allowed climb into an allowed drop.
    height = sign * std::min(sign * height, sign * neighbour + kSteepestGrade * kStep);
  };
  // One pass in each direction limits both climbs and drops. With a sign of 1, heights of 0, 5, 0
  // become 0, 0.9, 0; with -1 they become 4.1, 5, 4.1. There must be at least one height, as the
  // second pass starts from the last.
  for (size_t i = 1; i < heights.size(); ++i) limit(heights[i], heights[i - 1]);
  for (size_t i = heights.size() - 1; i > 0; --i) limit(heights[i - 1], heights[i]);
  return heights;
}

/// Heights that follow the land as closely as a car would like.
void SmoothProfile(std::vector<Vec3>& line, const std::vector<bool>& fixed) {
  std::vector<float> land, caps, floors;
  for (size_t i = 0; i < line.size(); ++i) {
    land.push_back(line[i].y);
    // Free points start without a limit, and easing then spreads the limits out from the fixed
    // ones: two points from one fixed at 20, the cap is 21.8 and the floor 18.2.
    caps.push_back(fixed[i] ? line[i].y : kInfinity);
    floors.push_back(fixed[i] ? line[i].y : -kInfinity);
  }
  const std::vector<float> cut = Eased(land, 1), filled = Eased(land, -1);
  caps = Eased(caps, 1);
  floors = Eased(floors, -1);
  for (size_t i = 0; i < line.size(); ++i) {
    // Halfway between cutting all that is too steep and filling it, which roughly balances the
    // two, then held to what the fixed points can be reached from.
    if (!fixed[i]) line[i].y = Clamp((cut[i] + filled[i]) / 2, floors[i], caps[i]);
  }
  for (int pass = 0; pass < 10; ++pass) {
    for (size_t i = 1; i + 1 < line.size(); ++i) {
      if (!fixed[i]) line[i].y = (line[i - 1].y + line[i + 1].y) / 2;
    }
  }
  // Then it is bent like a lath, which rounds off where it leaves a level stretch.
  for (int pass = 0; pass < 80; ++pass) {
    for (size_t i = 2; i + 2 < line.size(); ++i) {
      if (fixed[i]) continue;
      // Puts the point on the smooth curve through its four neighbours: with 0, 3, _, 3, 0 it
      // becomes 4, where plain averaging would give 3 and flatten the crest.
      line[i].y = (4 * (line[i - 1].y + line[i + 1].y) - line[i - 2].y - line[i + 2].y) / 6;
    }
  }
}

void CutAndFill(Plan& plan, const std::vector<Vec3>& line, float width) {
  plan.Heights.Along(
      line, width / 2 + kVerge + kBank, [&](Int2 cell, float distance, float height) {
        // Ground settled by earlier work keeps its height, or a new road would bury or undercut an
        // older one.
        if (plan.Settled.At(cell)) return;
        const float beside = distance - width / 2 - kVerge;
        // For a road 10 wide, the ground is at its height up to 20 m from the middle and back to
        // its own at 62 m.
        plan.Heights.At(cell) = Lerp(height, plan.Heights.At(cell), SmoothStep(0, kBank, beside));
        // Settled cells have already returned above, so this cannot unsettle one. The bank stays
        // open to later roads.
        plan.Settled.At(cell) = beside <= 0;
      });
}

void LayRoad(Plan& plan, const Table& row) {
  std::vector<Waypoint> waypoints{EndOf(plan, row["from"], true)};
  const auto pass = [&](std::string_view key) {
    for (const Table& point : RowsOf(row, key)) waypoints.push_back({point.As<Vec2>()});
  };
  // The order of the waypoints is the order of travel: start, points before the bridge, its two
  // ends, points after it, finish.
  pass("via");
  std::array<Vec2, 2> abutments{};
  if (row.Has("bridge")) {
    abutments = {row["bridge"]["from"].As<Vec2>(), row["bridge"]["to"].As<Vec2>()};
    // Both ends get the direction of the span, so the road meets the bridge in line with it.
    for (const Vec2 end : abutments)
      waypoints.push_back({end, Normalized(abutments[1] - abutments[0])});
  }
  pass("then");
  waypoints.push_back(EndOf(plan, row["to"], false));

  const std::string from = row["from"].As<std::string>(), to = row["to"].As<std::string>();
  const std::vector<Vec2> course = CurveThrough(waypoints, kStep);
  Road road{.Name = row["name"].As<std::string>(), .Width = row.Or("width", 10.0f)};
  std::vector<bool> fixed;
  for (size_t i = 0; i < course.size(); ++i) {
    const bool first = i < kLevelPoints, last = i + kLevelPoints >= course.size();
    // Where the road crosses settled ground its height is fixed to that ground, as its earthworks
    // will not change it.
    const bool settled = plan.Settled.Nearest(course[i]);
    float height =
        std::max(plan.Ground(course[i]), plan.Names.WaterLevel(course[i]) + kLowestOverWater);
    // Junctions are stored at the height of the paving, which Bed adds to the line later, so it is
    // taken off here.
    if (first || last) height = FindJunction(plan, first ? from : to)->Position.y - kPavingRise;
    road.Line.push_back(AtHeight(course[i], height));
    fixed.push_back(first || last || settled);
  }

  if (!row.Has("bridge")) {
    SmoothProfile(road.Line, fixed);
    CutAndFill(plan, road.Line, road.Width);
    return JoinRoad(plan, std::move(road), from, to);
  }

  const Table span = row["bridge"];
  const auto index_of = [&](Vec2 point) {
    // The comparison is exact, so the curve has to keep the bridge's ends unchanged among its
    // points.
    return static_cast<size_t>(std::ranges::find(course, point) - course.begin());
  };
  // The road's index is the one that JoinRoad will give it, so no other road may be added in
  // between.
  const Bridge bridge{plan.Names.Roads.size(), index_of(abutments[0]), index_of(abutments[1]),
                      span["form"].Choice<Bridge::Form>({"suspension", "stayed", "arch"}),
                      span["paint"].As<Color>()};
  // Eight points of 10 m on each side leave room for the level ones at the junction and for a
  // climb to the deck.
  if (bridge.First < 2 * kLevelPoints || bridge.Last + 2 * kLevelPoints > course.size()) {
    span.Refuse("a bridge at least 80 m from both junctions");
  }
  // Two points beyond each end are fixed as well, so the approach arrives level. The squared sine
  // starts and ends flat: a rise of 6 gives 3 at a quarter of the span and 6 in the middle.
  for (size_t i = bridge.First - 2; i <= bridge.Last + 2; ++i) {
    const float hump = std::sin(kPi * InverseLerp(bridge.First, bridge.Last, i));
    road.Line[i].y = span["height"].Float() + span["rise"].Float(0) * hump * hump;
    fixed[i] = true;
  }
  SmoothProfile(road.Line, fixed);
  // Earthworks stop at the bridge's ends; under the deck the ground is lowered where it would come
  // through, but not filled.
  CutAndFill(plan, {road.Line.begin(), road.Line.begin() + bridge.First + 1}, road.Width);
  CutAndFill(plan, {road.Line.begin() + bridge.Last, road.Line.end()}, road.Width);
  plan.Heights.Along({road.Line.begin() + bridge.First, road.Line.begin() + bridge.Last},
                     road.Width / 2 + kVerge, [&](Int2 cell, float, float deck) {
                       if (!plan.Settled.At(cell))
                         plan.Heights.At(cell) = std::min(plan.Heights.At(cell), deck - 0.2f);
                     });
  plan.Bridges.push_back(bridge);
  JoinRoad(plan, std::move(road), from, to);
}

/// Where earthworks overlap the ground has the last word, and the road is laid on it.
void Bed(Plan& plan, size_t road) {
  const auto bridge = std::ranges::find(plan.Bridges, road, &Bridge::Road);
  std::vector<Vec3>& line = plan.Names.Roads[road].Line;
  for (size_t i = 0; i < line.size(); ++i) {
    const bool carried = bridge != plan.Bridges.end() && i >= bridge->First && i <= bridge->Last;
    line[i].y = (carried ? line[i].y : plan.Ground(OnPlan(line[i]))) + kPavingRise;
  }
  // A crest between two points must not show through.
  for (size_t i = 2; i + 1 < line.size(); ++i) {
    const Vec3 middle = (line[i - 1] + line[i]) / 2.0f;
    // Lifting both points raises the middle by the same amount, so twice the shortfall leaves it
    // as far above the crest as it was below.
    const float lift = 2 * std::max(plan.Ground(OnPlan(middle)) + kPavingRise - middle.y, 0.0f);
    line[i - 1].y += lift;
    line[i].y += lift;
  }
}

}  // namespace

void ClaimRoad(Plan& plan, const Road& road) {
  std::vector<Vec3> line = road.Line;
  if (road.Closed) line.push_back(line.front());
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec2 a = OnPlan(line[i - 1]), b = OnPlan(line[i]);
    // Each box is 4 longer than its piece of road, 2 at either end, so that neighbours overlap at
    // a bend.
    plan.Claim({{(a + b) / 2.0f, Normalized(b - a)}, {road.Width, Distance(a, b) + 4}},
               Use::Covered);
  }
}

void JoinRoad(Plan& plan, Road road, std::string_view from, std::string_view to) {
  // Both arms take the index that the road is about to get, so they must be added before the road
  // is.
  FindJunction(plan, from)->Arms.push_back({plan.Names.Roads.size(), true});
  FindJunction(plan, to)->Arms.push_back({plan.Names.Roads.size(), false});
  ClaimRoad(plan, road);
  plan.Names.Roads.push_back(std::move(road));
}

void LayRoads(Plan& plan, const Table& roads) {
  for (const auto& [name, at] : roads["junctions"].Fields()) {
    const Vec2 point = at.As<Vec2>();
    const float height = JunctionHeight(plan, point);
    plan.Level({{point}, Vec2(30)}, height, kBank);
    plan.Names.Junctions.push_back({name, AtHeight(point, height + kPavingRise)});
  }
  // Roads already on the plan are not bedded again, which would raise them by the paving a second
  // time if they had been laid on it before.
  const size_t first = plan.Names.Roads.size();
  for (const Table& row : roads["roads"].Rows()) LayRoad(plan, row);

  // Waits for the last road, since its banks may have changed the ground beneath an earlier one.
  for (size_t road = first; road < plan.Names.Roads.size(); ++road) Bed(plan, road);
}

}  // namespace vandrel::landscaping
