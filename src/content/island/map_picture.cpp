/*
 * Works out a colour for each pixel from the height of the land over the water and from the ground
 * picture, then lays rectangles of paint over the result. PointOf turns pixels into metres, and
 * Fill turns metres back into pixels. Later paint covers earlier, so the order of the steps in
 * PaintMap decides what shows on top.
 */
#include "content/island/scenery.h"

namespace vandrel::landscaping {
namespace {

constexpr int kPixels = kMapPixels.x;
constexpr float kMetres = 2 * kMapReach / kPixels;

constexpr Color kShallows = Color::Hex(0x62cbd6), kDeeps = Color::Hex(0x1f66a8);
constexpr Color kRoad = Color::Hex(0xfff3d0), kRoadEdge = Color::Hex(0x5a5444, 0.45f);

Vec2 PointOf(int x, int y) { return (Vec2(x, y) + 0.5f) * kMetres - kMapReach; }

/// Reads the heights from the atlas, as the plan's own grid is dropped once the island is made and
/// the map may be painted again later.
Color LandAt(const Plan& plan, const Picture& ground, Vec2 point) {
  const Atlas& atlas = plan.Names;
  const float dry = atlas.GroundHeight(point) - atlas.WaterLevel(point);
  // The root makes the colour change fastest near the shore: water 9 m deep is a quarter of the
  // way to 36 m, yet already half-way to the deep colour.
  const Color water = Lerp(kShallows, kDeeps, std::sqrt(InverseLerp(0, -36, dry)));
  if (dry < -0.4f) return water;

  const Int2 pixel = glm::clamp(Int2((point / kLandSize + 0.5f) * Vec2(ground.Size())), Int2(0),
                                ground.Size() - 1);
  const Vec2 to_light(-kMetres, kMetres);
  // Compares the heights on either side of the point, and is positive where the land falls towards
  // the light, which comes from low x and high y.
  const float facing =
      (atlas.GroundHeight(point - to_light) - atlas.GroundHeight(point + to_light)) / (2 * kMetres);
  const Color land =
      ground.At(pixel.x, pixel.y).Unpacked().Shaded(1.04f + Clamp(facing * 0.35f, -0.36f, 0.16f));
  return Lerp(water, land.WithAlpha(1), InverseLerp(-0.4f, 0.4f, dry));
}

void Fill(Picture& map, const Plot& plot, Color paint) {
  const Rect extent = plot.Grown(kMetres).Extent();
  const Int2 first((extent.Min + kMapReach) / kMetres), last((extent.Max + kMapReach) / kMetres);
  // The core is half a pixel smaller on each side, so the plot's true edge lies half a pixel
  // outside it and gets half cover.
  const Plot core{plot.Middle, glm::max(plot.Size - kMetres, 0.0f)};
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      if (!map.Contains(x, y)) continue;
      const float covered = InverseLerp(kMetres, 0, core.DistanceTo(PointOf(x, y)));
      map.At(x, y) = Lerp(map.At(x, y).Unpacked(), paint.WithAlpha(1), covered * paint.A);
    }
  }
}

void DrawRoads(Picture& map, const Atlas& atlas, float width, Color paint) {
  for (const Road& road : atlas.Roads) {
    // A closed road starts at 0, where the index wraps round to join its last point to its first;
    // an open one starts at 1.
    for (size_t i = !road.Closed; i < road.Line.size(); ++i) {
      const Vec2 a = OnPlan(road.Line[(i + road.Line.size() - 1) % road.Line.size()]),
                 b = OnPlan(road.Line[i]);
      Fill(map, {{(a + b) / 2.0f, Normalized(b - a)}, {width, Distance(a, b) + kMetres}}, paint);
    }
  }
}

}  // namespace

Picture PaintMap(const Plan& plan, const Picture& ground) {
  Picture map(kPixels, kPixels);
  InParallel(kPixels, [&](int y) {
    for (int x = 0; x < kPixels; ++x) map.At(x, y) = LandAt(plan, ground, PointOf(x, y));
  });
  for (const Slab& slab : plan.Slabs) Fill(map, slab.Area, slab.Paint);
  for (const Prop& prop : plan.Props) {
    if (prop.Shape->OnMap != kClear) Fill(map, FootprintOf(prop), prop.Shape->OnMap);
  }
  // The edges of all roads go down before the roads themselves, so that no edge cuts across
  // another road at a junction.
  DrawRoads(map, plan.Names, 32, kRoadEdge);
  DrawRoads(map, plan.Names, 15, kRoad);
  for (const Runway& runway : plan.Names.Runways) {
    const Spot middle{OnPlan(runway.Along(runway.Length / 2)),
                      OnPlan(runway.Threshold.Rotation * kForward)};
    Fill(map, {middle, {runway.Width + 26, runway.Length + 26}}, kLineWhite);
    Fill(map, {middle, {runway.Width, runway.Length}}, kAsphalt);
    Fill(map, {middle, {6, runway.Length * 0.8f}}, kLineWhite);
  }
  return map;
}

}  // namespace vandrel::landscaping
