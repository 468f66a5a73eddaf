/*
 * Works out what grows where: wood, desert and farmland, and the single fields within the
 * farmland. The constructor does the costly part once, sampling noise, ovals and the plan's ground
 * into grids. At and FieldAt then blend between those samples. The plan's heights, water levels,
 * ceilings and uses therefore have to be settled before a Cover is made, as later changes would
 * not reach the grids.
 */
#include "content/island/cover.h"

namespace vandrel::landscaping {
namespace {

constexpr int kSamples = 513;
constexpr float kTreeLine = 430, kHighestField = 110;
constexpr Vec2 kFieldSize{190, 125};

std::vector<Oval> OvalsOf(const Table& list) {
  std::vector<Oval> ovals;
  for (const Table& row : list.Rows()) ovals.emplace_back(row);
  return ovals;
}

std::vector<Color> ColorsOf(const Table& list) {
  if (list.Rows().empty()) list.Refuse("at least one colour");
  return list.ListOf<Color>();
}

/// 1 well inside any of the ovals and 0 outside them all; `fray` moves their edges.
float Inside(const std::vector<Oval>& ovals, Vec2 point, float fray) {
  // With no ovals the reach stays infinite, which counts as outside.
  float reach = kInfinity;
  for (const Oval& oval : ovals) reach = std::min(reach, oval.Reach(point));
  return SmoothStep(1.08f, 0.86f, reach + fray);
}

Grid<float> MeasureSteepness(const Grid<float>& heights) {
  return Grid<float>::From(heights.Side(), [&](Vec2 point) {
    // Kept one cell from the border so that both neighbours exist; border cells take the slope of
    // the cell next to them. A rise of 3 m across two steps of 5 m gives 0.3.
    const Int2 cell = glm::clamp(heights.CellOf(point), 1, heights.Side() - 2);
    const auto rise = [&](Int2 step) { return heights.At(cell + step) - heights.At(cell - step); };
    return Length(Vec2(rise({1, 0}), rise({0, 1}))) / (2 * heights.Step());
  });
}

}  // namespace

Cover::Cover(const Plan& plan, const Table& countryside)
    : plan_(plan),
      noise_(countryside["seed"].As<int>()),
      crops_(ColorsOf(countryside["crops"])),
      pastures_(ColorsOf(countryside["pastures"])),
      steepness_(MeasureSteepness(plan.Heights)),
      mix_(2),
      field_space_(Grid<Vec2>::From(129, [&](Vec2 point) {
        const Vec2 bend(noise_.Gradient(point / 1300.0f), noise_.Gradient(point / 1300.0f + 40.0f));
        return Spot::Facing({}, 24).Local(point + bend * 230.0f) / kFieldSize;
      })) {
  const std::vector<Oval> forests = OvalsOf(countryside["forests"]);
  const std::vector<Oval> deserts = OvalsOf(countryside["deserts"]);
  const std::vector<Oval> farmland = OvalsOf(countryside["farmland"]);

  const std::vector<Oval> wilds = OvalsOf(countryside["wilds"]);

  mix_ = Grid<Vec4>::From(kSamples, [&](Vec2 point) {
    const float height = plan.Ground(point);
    if (height < -5) return Vec4(0);
    const float fray = noise_.Fractal(point / 420.0f, {4});
    const float desert = Inside(deserts, point, fray * 0.4f);
    // A little farming, 0.13, goes on even outside the farmland, but none well inside the wilds.
    const float farm = Lerp(0.13f, 0.9f, Inside(farmland, point, fray * 0.3f)) *
                       (1 - Inside(wilds, point, fray * 0.3f));
    const float urge = noise_.Fractal(point / 560.0f + 17.0f, {4, 0.55f}) +
                       0.42f * Inside(forests, point, 0) - 0.12f * farm +
                       0.22f * SmoothStep(35, 110, height);
    // The factors are multiplied, so any one at 0 forbids trees: desert, the heights, ground
    // within 3 m of the water's level, a ceiling 9 m or less above, or land put to some use. The
    // noise moves the tree line up and down.
    const float wood = SmoothStep(0.07f, 0.12f, urge) * SmoothStep(0.3f, 0.05f, desert) *
                       SmoothStep(kTreeLine, kTreeLine - 90, height + fray * 160) *
                       SmoothStep(3, 6, height - plan.Names.WaterLevel(point)) *
                       InverseLerp(9, 16, plan.Ceiling(point) - height) *
                       (plan.Uses.Nearest(point) == Use::Wild);
    return Vec4(wood, desert, farm,
                Clamp01(0.5f + 1.1f * noise_.Fractal(point / 230.0f + 5.0f, {4, 0.6f})));
  });
}

Cover::Mix Cover::At(Vec2 point) const {
  const Vec4 mix = mix_.Blended(point);
  return {mix.x, mix.y, mix.z, mix.w};
}

std::optional<Cover::Field> Cover::FieldAt(Vec2 point) const {
  // Rows of fields are laid like bricks, and some are split in two or three.
  Vec2 place = field_space_.Blended(point);
  // Each row is shifted by its own amount, taken from the row's number.
  place.x += noise_.White(0, static_cast<int>(std::floor(place.y)));
  const Int2 plot(glm::floor(place));
  // A draw of 0.2 gives one strip, 0.5 two and 0.9 three.
  const float strips = std::floor(1 + 2.3f * noise_.White(plot.x + 500, plot.y));
  // Only after the plot is known, since stretching x changes its whole part. Two strips are 95 m
  // wide each, and `inside` is in metres from the strip's corner.
  place.x *= strips;
  const Vec2 size = kFieldSize / Vec2(strips, 1), inside = glm::fract(place) * size;

  // Drawn once for each strip, so every point of a field gets the same luck.
  const float luck = noise_.White(static_cast<int>(std::floor(place.x)) + 900, plot.y);
  const Mix mix = At(point);
  const float height = plan_.Ground(point) - plan_.Names.WaterLevel(point);
  if (mix.Farm < 0.06f || mix.Wood > 0.4f || mix.Desert > 0.1f || height < 5 ||
      height > kHighestField || Steepness(point) > 0.27f) {
    return std::nullopt;
  }
  const Vec2 to_edges = glm::min(inside, size - inside);
  // One draw serves two choices, multiplied differently so that they hardly depend on each other.
  // A luck of 0.5 leaves 0.5 here, which means crops where Farm is above that; the colour is then
  // 488 modulo the number of colours.
  const std::vector<Color>& sown = Repeat(luck * 7, 1) < mix.Farm ? crops_ : pastures_;
  // The last value is measured across the strip in a split field and along y in a whole one.
  return Field{sown[static_cast<size_t>(luck * 977) % sown.size()], luck,
               std::min(to_edges.x, to_edges.y), strips > 1 ? inside.x : inside.y};
}

}  // namespace vandrel::landscaping
