/*
 * Paints the colour of the ground, with the thickness of its grass in the alpha. GroundAt works in
 * layers, each covering the last: greenery and fields, then desert, beach, bare rock and snow.
 * PaintGround runs it for each pixel, lays the plan's patches over the result and clears the grass
 * from covered ground. Rows are painted in parallel because a pixel depends on nothing but the
 * plan and the cover; patches go one by one, since a later one blends with what earlier ones left.
 */
#include "content/island/scenery.h"

namespace vandrel::landscaping {
namespace {

// A colour's alpha is how thickly grass grows on it.
constexpr Color kLushGrass = Color::Hex(0x5c9e3f), kDryGrass = Color::Hex(0x96b94f);
constexpr Color kAlpineGrass = Color::Hex(0x8a9c58, 0.6f),
                kForestFloor = Color::Hex(0x356b35, 0.5f);
constexpr Color kHedgerow = Color::Hex(0x4a8638);
constexpr Color kBeach = Color::Hex(0xf0dfac, 0), kWetSand = Color::Hex(0xd2c08c, 0);
constexpr Color kPaleDune = Color::Hex(0xefcb8a, 0), kDarkDune = Color::Hex(0xd9a263, 0);
constexpr Color kScrub = Color::Hex(0xbdb562, 0.6f);
constexpr Color kPaleRock = Color::Hex(0xa89c8a, 0), kDarkRock = Color::Hex(0x716f78, 0);
constexpr Color kPaleSandstone = Color::Hex(0xdb9359, 0), kDarkSandstone = Color::Hex(0xad5836, 0);
constexpr Color kSnow = Color::Hex(0xf6f9ff, 0);

constexpr float kSnowLine = 470;

/// A wave between 0 and 1 that repeats as `turns` grows by 1.
float Ripple(float turns) { return PingPong(turns * 2, 1); }

Color GreenLand(const Plan& plan, const Cover& cover, const Cover::Mix& mix, Vec2 point,
                float height) {
  Color color =
      Lerp(Lerp(kLushGrass, kDryGrass, mix.Mottle), kAlpineGrass, InverseLerp(200, 420, height));
  if (plan.Uses.Nearest(point) == Use::Wild) {
    if (const auto field = cover.FieldAt(point)) {
      // Furrows repeat every 21 metres and fade out with Farm, so grazed land shows hardly any.
      // The shade runs from 0.9 to at most 1.13.
      const Color crop = field->Crop.Shaded(
          0.9f + 0.07f * mix.Farm * Ripple(field->AlongRows / 21) + 0.16f * mix.Mottle);
      // All hedge at the field's edge, half crop at 3.5 metres and all crop from 7.
      color = Lerp(kHedgerow, crop, InverseLerp(0, 7, field->ToEdge));
    }
  }
  return Lerp(color, kForestFloor, mix.Wood);
}

Color GroundAt(const Plan& plan, const Cover& cover, Vec2 point) {
  const float height = plan.Ground(point), dry = height - plan.Names.WaterLevel(point);
  // More than a metre under water nothing else shows, so the rest of the work is skipped.
  if (dry < -1) return kWetSand;
  const Cover::Mix mix = cover.At(point);
  // Mottle shifts the steepness by up to 0.08 either way, which makes the edges of rock and snow
  // ragged.
  const float steepness = cover.Steepness(point) + 0.16f * (mix.Mottle - 0.5f);

  Color color = GreenLand(plan, cover, mix, point, height);
  Color rock =
      Lerp(kDarkRock, kPaleRock, 0.85f * mix.Mottle + 0.15f * Ripple(height / 43 + mix.Mottle));
  if (mix.Desert > 0) {
    const float dunes = Ripple((point.x + 0.6f * point.y) / 70 + mix.Mottle * 3);
    const Color sand = Lerp(kDarkDune, kPaleDune, 0.72f * mix.Mottle + 0.28f * dunes);
    // Scrub comes in first and sand over it: at a Desert of 0.5 the scrub is complete and sand
    // covers about 43% of it. Sandstone has fully replaced the grey rock by then too.
    color = Lerp(Lerp(color, kScrub, InverseLerp(0, 0.4f, mix.Desert)), sand,
                 InverseLerp(0.35f, 0.7f, mix.Desert));
    rock = Lerp(rock, Lerp(kDarkSandstone, kPaleSandstone, Ripple(height / 37)), mix.Desert * 2);
  }
  // Wet sand turns to dry beach by 0.625 metres above the water. At a middling Mottle of 0.5 the
  // greenery takes over between 2.1 and 2.9 metres, and other values move that by up to a quarter
  // of a metre.
  color = Lerp(Lerp(kWetSand, kBeach, dry * 1.6f), color,
               SmoothStep(2.1f, 2.9f, dry - 0.5f * mix.Mottle + 0.25f));

  // In green lowland rock shows from a steepness of 0.85 and is complete at 1.02. High up or in
  // full desert it starts at 0.2 already.
  const float bare_from = Lerp(Lerp(0.85f, 0.2f, InverseLerp(280, 480, height)), 0.2f, mix.Desert);
  color = Lerp(color, rock, SmoothStep(bare_from, bare_from + 0.17f, steepness));
  // With Mottle 0.5 and steepness 0.3, snow starts at 445 metres and is complete at 475. The
  // second factor, whose edges run downwards, keeps it off cliffs: full up to 1.5, none from 1.9.
  return Lerp(color, kSnow,
              SmoothStep(0, 30, height - kSnowLine + 110 * mix.Mottle - 100 * steepness) *
                  SmoothStep(1.9f, 1.5f, steepness));
}

}  // namespace

Picture PaintGround(const Plan& plan, const Cover& cover) {
  // Pixel (x, z) lies between the samples of the uses from (x, z) to (x + 1, z + 1).
  const int pixels = plan.Uses.Side() - 1;
  const auto point_of = [&](int x, int z) {
    return plan.Uses.PointOf({x, z}) + plan.Uses.Step() / 2;
  };
  Picture colors(pixels, pixels);
  InParallel(pixels, [&](int z) {
    for (int x = 0; x < pixels; ++x) colors.At(x, z) = GroundAt(plan, cover, point_of(x, z));
  });

  constexpr float kPatchFade = 9;
  for (const Patch& patch : plan.Patches) {
    plan.Uses.Within(patch.Area.Grown(kPatchFade).Extent(), [&](Int2 cell, Vec2) {
      // The uses have one more sample each way than the picture has pixels, so their last row and
      // column fall outside it.
      if (!colors.Contains(cell.x, cell.y)) return;
      const Vec2 point = point_of(cell.x, cell.y);
      const Color ground = colors.At(cell.x, cell.y).Unpacked();
      // A patch that lets the ground show through is mown grass, which has stripes.
      const bool mown = patch.Paint.A < 1;
      const float stripe = mown ? 0.96f + 0.08f * Ripple(patch.Area.Middle.Local(point).y / 44)
                                : 0.94f + 0.12f * cover.At(point).Mottle;
      // Mown grass keeps up to 80% of the ground's thickness, and opaque paint has none. Beyond
      // its edge a patch fades over 9 metres: 3 metres out it still has two thirds of its
      // strength.
      colors.At(cell.x, cell.y) =
          Lerp(ground, patch.Paint.Shaded(stripe).WithAlpha(mown ? ground.A * 0.8f : 0),
               patch.Paint.A * InverseLerp(kPatchFade, 0, patch.Area.DistanceTo(point)));
    });
  }
  InParallel(pixels, [&](int z) {
    for (int x = 0; x < pixels; ++x) {
      const auto covered = [&](int dx, int dz) {
        return plan.Uses.At({x + dx, z + dz}) == Use::Covered;
      };
      // A pixel touches four samples of the uses, and one covered corner is enough to clear its
      // grass, so that none pokes through along the edge.
      if (covered(0, 0) || covered(1, 0) || covered(0, 1) || covered(1, 1)) colors.At(x, z).A = 0;
    }
  });
  return colors;
}

}  // namespace vandrel::landscaping
