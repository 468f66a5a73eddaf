/*
 * Builds the island's objects in a scene from the prepared layout. The land comes first, because
 * the sea and the lakes take its terrain as their bed. What is solid is added whether or not
 * anything is drawn, while the static scenery and the fixtures are added only for drawing. The
 * land, the waters and the group of details are handed back for the caller to wire up.
 */
#include "content/island/island.h"

#include "content/island/fixtures.h"
#include "content/island/prepared.h"
#include "content/island/props.h"
#include "content/nature/patterns.h"
#include "core/layers.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/terrain.h"
#include "world/zones.h"

namespace vandrel {

using namespace landscaping;

namespace {

constexpr float kSeaReach = 10'000;
constexpr float kWaterDepth = 60;
constexpr float kSlabThickness = 2;
constexpr float kSlabOverlap = 0.02f;  ///< so that no ray slips through a seam

/// Metres from which things of those sights are too small to be worth drawing, at any quality.
constexpr float kNearReach = 280, kMediumReach = 950;

Object& AddGroup(Object& parent, std::string name, int layer) {
  Object& group = parent.AddChild(std::move(name));
  group.SetLayer(layer);
  return group;
}

Terrain& AddLand(Object& island, const PreparedIsland& prepared) {
  Object& land = AddGroup(island, "Terrain", GroundLayer);
  land.SetTag("Terrain");
  // The grid of heights is centred on the origin but the terrain is placed by its corner, so it
  // moves back by half its width, 5248 metres.
  land.SetLocalPosition({-kLandSize / 2, 0, -kLandSize / 2});
  land.Add<TerrainCollider>().Field = prepared.Layout->Names.Heights;
  return land.Add<Terrain>(prepared.Shown.Land);
}

Water& AddWater(Object& waters, std::string name, Rect area, float level, Terrain& bed) {
  Object& object = waters.AddChild(std::move(name), AtHeight(area.Center(), level));
  auto& box = object.Add<BoxCollider>();
  // The box hangs below the surface: 60 metres deep with its centre 30 down, so its top is exactly
  // at the water's level.
  box.Size = AtHeight(area.Size(), kWaterDepth);
  box.Center.y = -kWaterDepth / 2;
  auto& water = object.Add<Water>();
  water.Bed = bed;
  if (Graphics::Get().Draws()) water.Ripples = WaterRipples();
  return water;
}

Object& AddWaters(Object& island, const Atlas& atlas, Terrain& bed) {
  Object& waters = AddGroup(island, "Waters", WaterLayer);
  // The sea keeps the default look of Water and lies at height 0. It reaches far past the land, 10
  // km each way against about 5.
  AddWater(waters, "Sea", {Vec2(-kSeaReach), Vec2(kSeaReach)}, 0, bed);
  for (const Atlas::Lake& lake : atlas.Lakes) {
    Water& water = AddWater(waters, "Lake", lake.Area, lake.Level, bed);
    water.Area = lake.Area;
    water.Shallows = Color::Hex(0x3bb7ae);
    water.Deeps = Color::Hex(0x17698c);
    water.DeepAt = 11;
    water.Choppiness = 0.45f;
    water.Foam = 0.25f;
  }
  return waters;
}

void AddPaving(Object& island, const PreparedIsland& prepared) {
  Object& paving = AddGroup(island, "Paving", GroundLayer);
  paving.AddChild("Roads").Add<MeshCollider>().Geometry = prepared.RoadSurface;
  for (const Slab& slab : prepared.Layout->Slabs) {
    const Pose top = slab.Area.Middle.Raised(slab.Top);
    auto& box = paving.AddChild("Slab", top.Position, top.Rotation).Add<BoxCollider>();
    // A slab's top stays at its given height and its thickness goes downwards. One with a wall of
    // 0.5 metres still gets a box 2 metres thick, centred 1 metre below the top.
    box.Size = AtHeight(slab.Area.Grown(kSlabOverlap).Size, std::max(slab.Wall, kSlabThickness));
    box.Center.y = -box.Size.y / 2;
  }
}

/// A current and a wind that turn a drifting vehicle back before the world's edge.
void AddBorders(Object& island) {
  constexpr float kWidth = 1000, kHeight = 8000;
  for (const Int2 outward : {Int2(1, 0), Int2(-1, 0), Int2(0, 1), Int2(0, -1)}) {
    const Vec3 way = AtHeight(outward, 0);
    // Each zone is centred 9500 metres out and is 1000 deep, so it covers the last stretch from
    // 9000 to 10,000. It is turned to face outwards, which puts its long side along the edge.
    Object& border = island.AddChild("Border", way * (kSeaReach - kWidth / 2), LookRotation(way));
    auto& zone = border.Add<BoxCollider>();
    // As long as the whole sea is wide, so neighbouring zones overlap at the corners and leave no
    // gap there; a vehicle in a corner is in two at once.
    zone.Size = {2 * kSeaReach, kHeight, kWidth};
    zone.SetTrigger(true);
    auto& push = border.Add<RepousseLimite>();
    // The push points against the outward direction, back towards the island.
    push.X = -outward.x;
    push.Z = -outward.y;
    push.force = 4;
  }
}

void AddStatics(Object& island, const PreparedIsland::Looks& looks) {
  Object& statics = AddGroup(island, "Statics", GroundLayer);
  // Each square is one renderer with a single finish and sight. The finish is looked up by its
  // number in the enum, so the prepared list has to keep the enum's order.
  for (const auto& [key, square] : looks.Fixed.Squares) {
    const float reach = key.Seen == Sight::Near     ? kNearReach
                        : key.Seen == Sight::Medium ? kMediumReach
                                                    : kInfinity;
    AddGroup(statics, "Square", LayerOf(key.Seen))
        .Add<SquareRenderer>(square, looks.Finishes[static_cast<int>(key.Surface)], reach);
  }
  for (const auto& [square, lamps] : looks.Fixed.Lamps)
    statics.AddChild("Lamps").Add<GlowPoints>(lamps);
}

}  // namespace

void PrepareIsland(bool for_the_eye) { Prepared(for_the_eye); }

// The undrawn preparation is enough here, because places are the same in both.
const Atlas& Island() { return Prepared(false).Layout->Names; }

SharedTexture IslandMap() { return Prepared(Graphics::Get().Draws()).Shown.Map; }

IslandObjects BuildIsland(Object& scene) {
  const bool draws = Graphics::Get().Draws();
  const PreparedIsland& prepared = Prepared(draws);
  Object& island = scene.AddChild("Island");

  Terrain& land = AddLand(island, prepared);
  Object& waters = AddWaters(island, prepared.Layout->Names, land);
  AddPaving(island, prepared);
  AddProps(island.AddChild("Props"), prepared);
  AddBorders(island);
  // Made even when nothing is drawn, since the result holds a reference to it; it is then left
  // without fixtures.
  Object& details = island.AddChild("Details");
  if (draws) {
    AddStatics(island, prepared.Shown);
    AddFixtures(island.AddChild("Fixtures"), details, *prepared.Layout);
  }
  SharedMaterial houses =
      draws ? prepared.Shown.Finishes[static_cast<int>(Finish::House)] : nullptr;
  return {land, waters, details, std::move(houses)};
}

}  // namespace vandrel
