/*
 * Keeps the state of the layout and the rules for adding to it. Level, Claim and Put change the
 * grids and lists that TryToPut, HighestUse and Ceiling consult, so what is laid out first limits
 * what comes after, and an airway holds down only the props that are tried once it is in the list.
 * After DropGrids the heights and uses no longer describe the island.
 */
#include "content/island/plan.h"

#include "content/island/relief.h"

namespace vandrel::landscaping {
namespace {

/// The ground is painted as finely, and each of its pixels costs over nine bytes while drawing.
constexpr int kUseSamples = 1537;

}  // namespace

float Airway::Beyond(Vec2 point) const {
  return std::max(std::abs(Strip.Middle.Local(point).y) - Strip.Size.y / 2, 0.0f);
}

float Airway::DistanceTo(Vec2 point) const {
  const float beyond = Beyond(point);
  // Reaches 40 m past the side of the strip and 7 m more for each 100 m beyond its end: for a
  // strip 50 m wide this is 65 m beside it and 170 m at the far end.
  const float half_width = Strip.Size.x / 2 + 40 + 0.07f * std::min(beyond, kApproach);
  const Vec2 outside(std::abs(Strip.Middle.Local(point).x) - half_width, beyond - kApproach);
  return Length(glm::max(outside, 0.0f));
}

// Heights must stay declared before Settled, which takes its size from it so that one cell index
// serves both. The dice have a fixed seed until Reseed is called.
Plan::Plan(const Table& land, const Table& model_files, bool for_the_eye)
    : Names{.Lakes = ChartLakes(land)},
      Catalogue(model_files, for_the_eye),
      Dice(0),
      Heights(ShapeRelief(land)),
      Settled(Heights.Side()),
      Uses(kUseSamples),
      seed_(land["seed"].As<int>()) {}

void Plan::Level(const Plot& plot, float height, float fade) {
  // Every cell that touches the plot must be level, and not only the samples inside it.
  const Plot level = plot.Grown(1.5f * Heights.Step());
  Heights.Within(level.Grown(fade).Extent(), [&](Int2 cell, Vec2 point) {
    // The earlier levelling wins. Only cells at distance 0 become settled, so a later plot may
    // still reshape the slope around this one.
    if (Settled.At(cell)) return;
    const float distance = level.DistanceTo(point);
    Heights.At(cell) = Lerp(height, Heights.At(cell), SmoothStep(0, fade, distance));
    Settled.At(cell) = distance == 0;
  });
}

void Plan::Claim(const Plot& plot, Use use) {
  // Half a step is added so that a strip narrower than the spacing still takes in samples. The
  // maximum below means that a claim never lowers an earlier one.
  const Plot claimed = plot.Grown(Uses.Step() / 2);
  Uses.Within(claimed.Extent(), [&](Int2 cell, Vec2 point) {
    if (claimed.DistanceTo(point) == 0) Uses.At(cell) = std::max(Uses.At(cell), use);
  });
}

Use Plan::HighestUse(const Plot& plot) const {
  // A small plot can lie between the samples, and then the one nearest its middle answers for it.
  Use highest = Uses.Nearest(plot.Middle.Origin);
  Uses.Within(plot.Extent(), [&](Int2 cell, Vec2 point) {
    if (plot.DistanceTo(point) == 0) highest = std::max(highest, Uses.At(cell));
  });
  return highest;
}

float Plan::Ceiling(Vec2 point) const {
  constexpr float kClimb = 0.03f;  // well under a three-degree glide
  float ceiling = kInfinity;
  for (const Airway& airway : Airways) {
    if (airway.DistanceTo(point) > 0) continue;
    // Rises 3 cm a metre past the end of the strip, so 1000 m out it is 30 m above `Level`. Where
    // airways overlap, the lowest counts.
    ceiling = std::min(ceiling, airway.Level + kClimb * airway.Beyond(point));
  }
  return ceiling;
}

void Plan::Pave(const Slab& slab) {
  Slabs.push_back(slab);
  Claim(slab.Area.Grown(2), Use::Covered);
}

void Plan::Mark(const Plot& area, float height, Color paint, Sight seen, Finish surface) {
  Markings.push_back({area.Corners(height), paint, seen, surface});
}

void Plan::Joint(const Slab& slab) {
  constexpr float kBay = 10, kWidth = 0.14f, kLongest = 110;
  for (const int turn : {0, 1}) {
    const Spot middle = slab.Area.Middle.Moved({0, 0}, 90.0f * turn);
    const Vec2 size(slab.Area.Size[turn], slab.Area.Size[1 - turn]);
    // In short lengths, so that each is drawn with the square that it lies in.
    const Vec2 count(std::round(size.x / kBay), std::ceil(size.y / kLongest)), step = size / count;
    // Lines run between bays and not along the slab's edges: 60 by 230 m makes 6 bays across, so 5
    // lines, each in 3 pieces of about 77 m. A side under 15 m is a single bay or none and gets no
    // line.
    for (float line = 1; line < count.x; ++line) {
      for (float piece = 0.5f; piece < count.y; ++piece) {
        Mark({middle.Moved(Vec2(line, piece) * step - size / 2.0f), {kWidth, step.y}}, slab.Top,
             slab.Paint.Shaded(0.8f), Sight::Near, Finish::Stain);
      }
    }
  }
}

void Plan::Put(const Prop& prop) {
  Props.push_back(prop);
  // A prop without solids claims no ground.
  if (prop.Shape->Solids.empty()) return;
  const Plot footprint = FootprintOf(prop);
  Claim(footprint, Use::Lawn);
  if (prop.Shape->OnMap != kClear) Claim(footprint.Grown(14), Use::Garden);
}

bool Plan::TryToPut(const Prop& prop, float most_uneven) {
  constexpr float kElbowRoom = 2.2f;  // the samples of the uses are too far apart to go without
  const Plot footprint = FootprintOf(prop);
  const Vec2 ground = GroundRange(*this, footprint);
  const float top =
      prop.Height.value_or(ground.y) + std::max(prop.Shape->Bulk.Max.y, 3.0f) * prop.Scale;
  // Put claims its footprint as Lawn, which is above Garden, so this also keeps props from
  // standing in one another.
  if (ground.y - ground.x > most_uneven || top > Ceiling(prop.Where.Origin) ||
      HighestUse(footprint.Grown(kElbowRoom)) > Use::Garden) {
    return false;
  }
  Put(prop);
  return true;
}

void Plan::Name(std::string name, const Spot& spot, float height) {
  Names.Places.push_back({std::move(name), spot.Raised(height)});
}

void Plan::Reseed(std::string_view row_name, Vec2 at) {
  // The dice depend only on the seed, the place to the nearest metre and the letters of the name
  // in their order. A negative sum wraps round, as the arithmetic is unsigned.
  Dice = Random(seed_ + std::lround(at.x) * 31'013 + std::lround(at.y));
  for (const char letter : row_name) Dice = Random(Dice.Bits() + letter);
}

void Plan::DropGrids() {
  Heights = Grid<float>(2);
  Settled = Grid<uint8_t>(2);
  Uses = Grid<Use>(2);
}

Plot FootprintOf(const Prop& prop) {
  const Bounds& bulk = prop.Shape->Bulk;
  if (bulk.IsEmpty()) return {prop.Where};
  // The bulk need not be centred on the model's origin, so its centre is scaled and turned with
  // the prop.
  return {{prop.Where.Point(OnPlan(bulk.Center()) * prop.Scale), prop.Where.Forward},
          OnPlan(bulk.Size()) * prop.Scale};
}

Vec2 GroundRange(const Plan& plan, const Plot& plot) {
  Vec2 range(plan.Ground(plot.Middle.Origin));
  for (const Vec3 corner : plot.Corners(0)) {
    const float height = plan.Ground(OnPlan(corner));
    range = {std::min(range.x, height), std::max(range.y, height)};
  }
  return range;
}

}  // namespace vandrel::landscaping
