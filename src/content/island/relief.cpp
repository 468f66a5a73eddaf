/*
 * Shapes the bare land as a grid of heights, using one noise seeded from the table so that equal
 * tables give equal land. The coast, plain and mountains come first, and the hills, lakes and
 * valleys then change that grid in place, row by row. Their order matters: hills add to what is
 * there, lakes replace it with a basin and banks, and valleys only lower it, so that a river can
 * cut through a lake's bank. The lakes' water boxes are read from the same rows as their basins.
 */
#include "content/island/relief.h"

#include "content/kit/noise.h"

namespace vandrel::landscaping {
namespace {

constexpr int kSamples = 1025;

/// What changes slowly is worked out on a grid of this many samples to a side.
constexpr int kBroadSamples = 257;

constexpr float kSeaBed = -40;
// Reached 420 m inland: the beach gives 2.6 of it and the plain the other 14.4, before detail,
// cliffs and swell.
constexpr float kPlainHeight = 17;

/// A lake's banks reach this many of its radii from its centre, and its water's box nearly as far.
constexpr float kLakeBanks = 2, kLakeBox = 1.3f;

/// Positive inside the outline, whose last point repeats its first.
float DistanceInland(const std::vector<Vec2>& outline, Vec2 point) {
  // Each edge that crosses the point's level to its right flips this, so an odd number of
  // crossings means inside.
  bool inside = false;
  for (size_t i = 1; i < outline.size(); ++i) {
    const Vec2 a = outline[i - 1], b = outline[i];
    // An edge with both ends on the same side of the level is skipped, which keeps level edges
    // from dividing by zero and counts a corner shared by two edges properly.
    inside ^= (a.y > point.y) != (b.y > point.y) &&
              point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
  }
  return DistanceToLine(outline, point) * (inside ? 1 : -1);
}

/// The coast with its beaches and cliffs, the rolling plain, and the mountain range.
Grid<float> RaiseLand(const Table& land, const Noise& noise) {
  std::vector<std::vector<Vec2>> coasts;
  for (const Table& coast : land["coasts"].Rows()) {
    coasts.push_back(coast.ListOf<Vec2>());
    // Checked before the first point is repeated, or two points would pass as three.
    if (coasts.back().size() < 3) coast.Refuse("at least three points");
    coasts.back().push_back(coasts.back().front());
  }
  std::vector<std::pair<Oval, float>> cliffs;
  for (const Table& row : land["cliffs"].Rows())
    cliffs.emplace_back(Oval(row), row["height"].Float(0));
  const std::vector<Vec2> spine = land["range"]["spine"].ListOf<Vec2>();
  const float range_reach = land["range"]["reach"].Float(1);
  const float range_height = land["range"]["height"].Float(0);

  // Metres inland, the cliffs' height, the share of mountain, and the swell of the plain.
  const auto broad = Grid<Vec4>::From(kBroadSamples, [&](Vec2 point) {
    float inland = -kInfinity, cliff = 0;
    // The largest distance wins, so a point inside one outline is land however far it lies from
    // the others.
    for (const auto& coast : coasts) inland = std::max(inland, DistanceInland(coast, point));
    for (const auto& [oval, height] : cliffs) {
      // The step runs backwards, from nothing at the oval's edge to the full height at 0.55 of its
      // reach.
      cliff = std::max(cliff, height * SmoothStep(1, 0.55f, oval.Reach(point)));
    }
    // Shifts the point before its distance to the spine is taken, so that the range's foot wanders
    // instead of keeping an even distance.
    const Vec2 wander =
        380.0f * Vec2(noise.Gradient(point / 750.0f + 3.5f), noise.Gradient(point / 750.0f - 8.5f));
    return Vec4(inland + 260 * noise.Fractal(point / 700.0f, {3, 0.6f}), cliff,
                std::pow(InverseLerp(range_reach, 0, DistanceToLine(spine, point + wander)), 1.5f),
                SmoothStep(-0.15f, 0.6f, noise.Fractal(point / 1150.0f + 31.0f, {3})));
  });

  return Grid<float>::From(kSamples, [&](Vec2 point) {
    const Vec4 here = broad.Blended(point);
    const float cliff = here.y, mountain = here.z, swell = here.w;
    // Without detail the slope below reaches the sea bed 680 m out, so points beyond this can skip
    // the noise.
    if (here.x < -700) return kSeaBed;

    const float detail = noise.Fractal(point / 170.0f, {2});
    const float inland = here.x + detail * (22 + cliff);
    // Falls from 0 at the shore, where the land also starts at 0. At 340 m out it is about -26
    // without a cliff, and about -36 below a cliff of 30, which thus goes on steeply under water.
    if (inland < 0)
      return kSeaBed * (1 - std::pow(1 + std::max(inland / 680, -1.0f), 1.5f + cliff / 15));

    const float beach = 2.6f * InverseLerp(0, 45, inland);
    const float plain = (kPlainHeight - 2.6f + 2.5f * detail) * SmoothStep(30, 420, inland);
    float height = beach + plain + cliff * SmoothStep(4, 42, inland) +
                   swell * (46 + 8 * detail) * SmoothStep(60, 600, inland);
    if (mountain > 0) {
      // At the heart of the range the ground between crests still has 0.32 of the full height;
      // towards the foot that share sinks to 0.1, and the whole is scaled by the mountain share
      // besides.
      const float crests = noise.Ridged(point / 1150.0f + 7.3f, {5, 0.45f});
      height += range_height * mountain * Lerp(0.1f + 0.22f * mountain, 1, crests) *
                SmoothStep(-100, 600, inland) * SmoothStep(0, 80, inland);
    }
    return height;
  });
}

void RaiseHill(Grid<float>& heights, const Table& row, const Noise& noise) {
  enum class Form { Hill, Mesa, Volcano, Dunes };
  const Form form = row["form"].Choice<Form>({"hill", "mesa", "volcano", "dunes"});
  const Oval oval(row);
  const float height = row["height"].Float(0);

  heights.Within(oval.Extent(1.3f), [&](Int2 cell, Vec2 point) {
    const float plain_reach = oval.Reach(point);
    // The limit lies outside the oval because noise can pull ground in: a plain reach of 1.2 with
    // a roughness of -0.5 becomes 0.98 and still belongs to a hill.
    if (plain_reach > 1.3f) return;
    const float rough = noise.Fractal(point / (form == Form::Mesa ? 130.0f : 260.0f), {3});
    const float reach = plain_reach * (1 + rough * (form == Form::Volcano ? 0.1f : 0.36f));
    float share = SmoothStep(1, 0, reach);
    // The three shares add up to 1. A mesa of 100 has scree up to 25, a ledge at 60 between
    // reaches 0.68 and 0.6, and its top from 0.53 inwards.
    if (form == Form::Mesa) {
      // Scree, then two walls with a ledge between them.
      share = 0.25f * SmoothStep(1, 0.68f, reach) + 0.35f * SmoothStep(0.76f, 0.68f, reach) +
              0.4f * SmoothStep(0.6f, 0.53f, reach);
    } else if (form == Form::Volcano) {
      // The noise depends on the bearing from the centre alone, so each gully runs straight down
      // the slope.
      const float gullies = noise.Gradient(Normalized(point - oval.Center) * 5.0f);
      // The cone stops rising at a reach of about 0.07, and the crater sinks inside that by a
      // twentieth of the height.
      share = std::pow(InverseLerp(1, 0.07f, reach * (1 + 0.07f * gullies)), 1.7f) -
              0.05f * SmoothStep(0.07f, 0.02f, reach);
    } else if (form == Form::Dunes) {
      // Each dune climbs over 0.7 of its wave and drops over the other 0.3. The land's height so
      // far fades dunes out on ground lower than 12, down to none at 3.
      const float wave = Repeat((point.x + 0.6f * point.y) / 190 + 1.3f * rough, 1);
      share = SmoothStep(1, 0.6f, reach) * std::min(wave / 0.7f, (1 - wave) / 0.3f) *
              (0.7f + rough) * InverseLerp(3, 12, heights.At(cell));
    }
    heights.At(cell) += height * share;
  });
}

/// A river, whose bed lies under the sea, or a dry valley.
void CutValley(Grid<float>& heights, const Table& row) {
  const float floor = row["floor"].Float(), sides = row["sides"].Float(1);
  const Vec2 half_widths = row["widths"].As<Vec2>() / 2.0f;

  // The line's height carries its half width.
  std::vector<Vec3> line;
  const std::vector<Vec2> course = CurveThrough(ReadWaypoints(row["line"]), 70);
  for (const Vec2 point : course) {
    const float share = static_cast<float>(line.size()) / static_cast<float>(course.size());
    line.push_back(AtHeight(point, Lerp(half_widths.x, half_widths.y, share)));
  }
  // At this distance the sides have eased fully into the land, so no step is left at the limit.
  const float reach = std::max(half_widths.x, half_widths.y) + sides;
  heights.Along(line, reach, [&](Int2 cell, float distance, float half_width) {
    // A river's bed climbs from its floor to 2.5 across its edge, which makes a shore. A floor
    // already above 2.5 stays flat.
    const float bed =
        Lerp(floor, std::max(floor, 2.5f), SmoothStep(-22, 12, distance - half_width));
    float& height = heights.At(cell);
    // The smaller height is kept, so a valley fills no hollow that it crosses.
    height = std::min(height, Lerp(bed, height, SmoothStep(0, sides, distance - half_width)));
  });
}

void SinkLake(Grid<float>& heights, const Table& row, const Noise& noise) {
  const Oval oval(row);
  const float level = row["level"].Float(0), depth = row["depth"].Float(1);
  heights.Within(oval.Extent(kLakeBanks), [&](Int2 cell, Vec2 point) {
    const float reach =
        oval.Reach(point) * (1 + 0.5f * noise.Fractal(point / 430.0f + 2.5f, {3, 0.4f}));
    float& height = heights.At(cell);
    if (reach < 1) {
      // The floor is flat within 0.45 of the reach and then curves up to the water level: with a
      // depth of 8, a reach of 0.725 lies 6 below the surface.
      const float shallowness = InverseLerp(0.45f, 1, reach);
      height = level - depth * (1 - shallowness * shallowness);
      return;
    }
    const float bank = level + std::min(3.6f * depth * (reach - 1), 2.5f);
    // Ground lower than the bank is raised to it, or the water's edge would hang in the air. The
    // raising fades out by the oval's plain reach, without noise, as that is what bounds the cells
    // visited.
    const float dammed =
        Lerp(std::max(height, bank), height, SmoothStep(1.85f, kLakeBanks, oval.Reach(point)));
    height = Lerp(bank, dammed, SmoothStep(1.03f, 1.55f, reach));
  });
}

}  // namespace

Grid<float> ShapeRelief(const Table& land) {
  const Noise noise(land["seed"].As<int>());
  Grid<float> heights = RaiseLand(land, noise);
  for (const Table& row : land["hills"].Rows()) RaiseHill(heights, row, noise);
  for (const Table& row : land["lakes"].Rows()) SinkLake(heights, row, noise);
  for (const Table& row : land["valleys"].Rows()) CutValley(heights, row);
  return heights;
}

std::vector<Atlas::Lake> ChartLakes(const Table& land) {
  std::vector<Atlas::Lake> lakes;
  for (const Table& row : land["lakes"].Rows()) {
    // The level needs the same fallback as in SinkLake, or the water would not fit its basin.
    lakes.push_back({Oval(row).Extent(kLakeBox), row["level"].Float(0)});
  }
  return lakes;
}

}  // namespace vandrel::landscaping
