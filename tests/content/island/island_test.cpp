/*
 * Builds the real island and probes it with rays, spheres and lines, to show that its roads,
 * runways, water and landmarks can be used as the missions need. The tests take positions from the
 * plan that Island() returns and compare them with what the physics scene holds there. Shared
 * helpers find the first solid thing under a point, judge whether it is paved and check the air
 * before a runway. The last tests work on the layout and the painted map without the fixture's
 * scene.
 */
#include "content/island/island.h"

#include <set>

#include "content/island/layout.h"
#include "content/island/prepared.h"
#include "content/missions/hidden_star_field.h"
#include "core/layers.h"
#include "missions/hidden_stars.h"
#include "platform/physics.h"
#include "support/scene_test.h"

namespace vandrel::landscaping {
namespace {

// These are prefixes of the names in the plan, as in "city.gate" or "lake.car.1".
constexpr const char* kZones[] = {"city",   "nuclear", "campaign", "desert", "port", "island",
                                  "church", "lake",    "japan",    "middle", "track"};

/// The real island, as a vehicle meets it.
class IslandTest : public SceneTest {
 protected:
  // GoogleTest makes a new fixture for each test, so the island is built afresh and nothing that a
  // test adds reaches the next.
  IslandTest() {
    Make("Scene", [](Object& scene) { BuildIsland(scene); });
  }

  /// What a wheel would stand on, looking from `above` metres over a point.
  static RayHit Under(Vec3 point, float above = 3) {
    // The ray starts `above` metres over the point, so it meets a roof or branch in between before
    // the ground. A negative value starts it below the point, to look under a surface. If nothing
    // solid lies within 2000 m, value() throws and the test fails.
    return Physics::Raycast(point + kUp * above, -kUp, 2000, kAllLayers, Triggers::Skip).value();
  }

  static std::string Describe(const RayHit& hit) {
    const Object& object = hit.Other->Owner();
    return fmt::format("{}/{} at ({:.0f}, {:.2f}, {:.0f})", object.Parent()->Name(), object.Name(),
                       hit.Point.x, hit.Point.y, hit.Point.z);
  }

  /// Nothing stands on the point, and it lies on a hard surface that is not the bare terrain.
  static testing::AssertionResult IsPaved(Vec3 point, float tolerance, float clearance) {
    // A larger clearance makes the check stricter, as anything hanging lower than that over the
    // point is hit in place of the surface.
    const RayHit hit = Under(point, clearance);
    const Object& surface = hit.Other->Owner();
    const bool hard =
        MaskOf(surface.Layer()) & MaskOf(GroundLayer, MediumSceneryLayer, LargeSceneryLayer);
    // The ray could slip past something thin beside the point. The sphere spans 0.6 to 1.8 m above
    // it, so the surface itself stays out of reach while a post or wall is found.
    if (hard && surface.Tag() != "Terrain" && std::abs(hit.Point.y - point.y) <= tolerance &&
        Physics::OverlapSphere(point + kUp * 1.2f, 0.6f, kAllLayers, Triggers::Skip).empty()) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "met " << Describe(hit) << " for a height of " << point.y;
  }

  // Height of the point above the terrain: the water's depth for a point on the surface, or the
  // gap beneath a road or pad.
  static float Depth(Vec3 point) { return point.y - Island().GroundHeight(OnPlan(point)); }

  /// Nothing reaches a three-degree glide to the strip, with room for a pilot who is low and wide.
  static void ExpectClearApproach(const Runway& strip) {
    // The tested surface climbs 3.5 m in 100, about two degrees, and so lies under the glide. At
    // 1000 m out it is 36 m up and reaches 55 m plus half the strip's width to either side. The
    // minus sign puts the points before the threshold.
    for (float out = 20; out <= 1500; out += 10) {
      for (float aside = -1; aside <= 1; aside += 0.125f) {
        const Vec3 point = strip.Threshold.Point(
            {aside * (strip.Width / 2 + 15 + 0.04f * out), 1 + 0.035f * out, -out});
        // Starting 1000 m higher makes the ray meet the tallest thing at that spot first.
        const RayHit hit = Under(point, 1000);
        ASSERT_LT(hit.Point.y, point.y) << strip.Name << ": " << Describe(hit);
      }
    }
  }
};

TEST_F(IslandTest, RunwaysAreDeadLevelAndClearWithOpenApproaches) {
  for (const Runway& runway : Island().Runways) {
    SCOPED_TRACE(runway.Name);
    // A failed ASSERT leaves the function that it stands in. Inside the lambda it ends this
    // runway's surface check alone, and the approaches are still tested.
    [&] {
      for (float along = 1; along < runway.Length; along += 7) {
        // Nine points across, from 48% of the width on one side to 48% on the other.
        for (float aside = -0.48f; aside < 0.5f; aside += 0.12f) {
          ASSERT_TRUE(
              IsPaved(runway.Threshold.Point({aside * runway.Width, 0, along}), 0.005f, 500));
        }
      }
    }();
    ExpectClearApproach(runway);
    ExpectClearApproach(runway.Reversed());
  }
}

TEST_F(IslandTest, AnAirlinerCanTaxiFromEveryStandToItsRunway) {
  for (const auto& [name, stand] : Island().Places) {
    // The part before ".apron." names the runway that the stand belongs to; other places are
    // skipped.
    const size_t mark = name.find(".apron.");
    if (mark == std::string::npos) continue;
    const Runway& runway = Island().RunwayNamed(name.substr(0, mark));
    // Distance from the stand to the runway's line, measured along the stand's heading. It is the
    // full way across if the stand faces the runway squarely.
    const float to_centre_line =
        Dot(runway.Threshold.Position - stand.Position, stand.Rotation * kForward);
    for (float ahead = -30; ahead < to_centre_line; ahead += 4) {
      ASSERT_TRUE(IsPaved(stand.Point({0, 0, ahead}), 0.005f, 100)) << name;
      const auto wing =
          Physics::Linecast(stand.Point({-38, 1, ahead}), stand.Point({38, 1, ahead}));
      ASSERT_FALSE(wing) << name << ": " << Describe(*wing);
    }
  }
}

TEST_F(IslandTest, RoadsLieOnTheGroundAndCanBeDriven) {
  for (const Road& road : Island().Roads) {
    [&] {
      for (size_t i = 1; i < road.Line.size(); ++i) {
        const Vec3 from = road.Line[i - 1], to = road.Line[i], middle = Lerp(from, to, 0.45f);
        // Points 30% of the width from the middle lie in the two lanes: 3 m to either side on a 10
        // m road.
        const Vec3 lane = Normalized(Cross(kUp, to - from)) * (road.Width * 0.3f);
        // The climb is measured against the leg's sloping length, and 15 m in 100 is already too
        // steep.
        ASSERT_LT(std::abs(to.y - from.y) / Distance(from, to), 0.15f) << road.Name << " at " << i;
        for (const Vec3 point : {middle - lane, middle + lane})
          ASSERT_TRUE(IsPaved(point, 0.25f, 4.5f)) << road.Name;
        if (Depth(middle) < 0.5f) continue;
        // Starting 10 cm under the road keeps its own top from being hit. Where the road is half a
        // metre or more above the terrain, the next thing down has to be a bridge.
        const RayHit below = Under(middle, -0.1f);
        ASSERT_EQ(below.Other->Owner().Name(), "bridge")
            << road.Name << " floats over " << Describe(below);
      }
    }();
  }
}

TEST_F(IslandTest, RoadsJoinEveryZone) {
  const Atlas& atlas = Island();
  std::set<std::string> reached{"middle.gate"};
  std::set<size_t> driven;
  // Spreads out from one gate: a reached junction opens its roads, and an opened road reaches the
  // junctions at its ends. The order of the junctions can delay a link, so passes repeat until one
  // adds neither a junction nor a road.
  for (size_t known = 0; known < reached.size() + driven.size();) {
    known = reached.size() + driven.size();
    for (const Junction& junction : atlas.Junctions) {
      for (const Junction::Arm& arm : junction.Arms) {
        if (driven.contains(arm.Road)) reached.insert(junction.Name);
        if (reached.contains(junction.Name)) driven.insert(arm.Road);
      }
    }
  }
  for (const Junction& junction : atlas.Junctions) {
    EXPECT_TRUE(reached.contains(junction.Name)) << junction.Name;
    for (const Junction::Arm& arm : junction.Arms) {
      const Road& road = atlas.Roads[arm.Road];
      // An arm records which end of its road meets the junction, and that end must lie within 10
      // cm of it.
      EXPECT_THAT(arm.Starts ? road.Line.front() : road.Line.back(),
                  IsNear(junction.Position, 0.1f))
          << road.Name;
    }
  }
  for (const std::string zone : kZones) {
    EXPECT_TRUE(reached.contains(zone + ".gate")) << zone;
  }
}

TEST_F(IslandTest, EveryZoneHasRoomToParkAndToStand) {
  for (const std::string zone : kZones) {
    for (const char* place : {".walk", ".car.1", ".car.2", ".car.3"}) {
      EXPECT_TRUE(IsPaved(Island().Place(zone + place).Position, 0.005f, 100)) << zone << place;
    }
    EXPECT_NO_THROW(Island().HelipadNamed(zone + ".helipad.1"));
  }
  for (const Helipad& pad : Island().Helipads) {
    // Tests 24 points on the rim, so the whole circle has to be paved and level, not just its
    // middle.
    for (float heading = 0; heading < 360; heading += 15) {
      EXPECT_TRUE(IsPaved(pad.At.Position + HeadingDirection(heading) * pad.Radius, 0.005f, 500))
          << pad.Name;
    }
    const RayHit below = Under(pad.At.Position, -0.05f);
    // A pad raised more than 30 cm above the terrain needs something solid close beneath it, such
    // as a roof.
    if (Depth(pad.At.Position) > 0.3f) {
      EXPECT_LT(below.Distance, 0.3f) << pad.Name << " floats";
    }
  }
  std::set<std::string> names;
  for (const auto& [name, at] : Island().Places) {
    // Later lookups go by name, so a name used twice would be ambiguous.
    EXPECT_TRUE(names.insert(name).second) << name << " is named twice";
    EXPECT_NEAR(Under(at.Position).Point.y, at.Position.y, 0.3f)
        << name << ": " << Describe(Under(at.Position));
  }
}

TEST_F(IslandTest, BoatsAndSeaplanesHaveOpenDeepWater) {
  const auto is_open = [](Vec3 point, float depth) {
    // From 12 m up the first hit must be the water itself, within 1 cm of the planned height. A
    // bridge, a hull or a quay in the way fails on its layer.
    const RayHit hit = Under(point, 12);
    return testing::AssertionResult(hit.Other->Owner().Layer() == WaterLayer &&
                                    std::abs(hit.Point.y - point.y) < 0.01f && Depth(point) > depth)
           << Describe(hit) << ", " << Depth(point) << " m deep";
  };
  for (const Berth& berth : Island().Berths) {
    EXPECT_TRUE(IsPaved(berth.Dry.Position, 0.005f, 100)) << berth.Name;
    // Covers the water from 8 m behind the boat's place to 68 m ahead, so that it can leave the
    // berth.
    for (float ahead = -8; ahead < 70; ahead += 4)
      ASSERT_TRUE(is_open(berth.Boat.Point({0, 0, ahead}), 1.5f)) << berth.Name;
  }
  for (const Runway& lane : Island().WaterLanes) {
    for (float along = 0; along < lane.Length; along += 5) {
      for (float aside = -0.5f; aside <= 0.5f; aside += 0.05f) {
        ASSERT_TRUE(is_open(lane.Threshold.Point({aside * lane.Width, 0, along}), 2)) << lane.Name;
      }
    }
    ExpectClearApproach(lane);
    ExpectClearApproach(lane.Reversed());
  }
  const std::vector<Vec3>& circuit = Island().RouteNamed("port.circuit").Points;
  // The remainder joins the last point to the first, as the circuit is a closed loop.
  for (size_t i = 0; i < circuit.size(); ++i) {
    for (float t = 0; t < 1; t += 0.03f)
      ASSERT_TRUE(is_open(Lerp(circuit[i], circuit[(i + 1) % circuit.size()], t), 2));
  }
}

TEST_F(IslandTest, WaterLiesBelowTheLandAndReachesTheWorldsEdge) {
  for (const Atlas::Lake& lake : Island().Lakes) {
    for (float t = 0; t <= 1; t += 0.002f) {
      // One value of t walks the four sides of the lake's box together. The ground there must
      // stand more than half a metre above the water, or the lake would run over its edge.
      const Vec2 low = lake.Area.Min, high = lake.Area.Max, between = Lerp(low, high, t);
      for (const Vec2 rim : {Vec2(between.x, low.y), Vec2(between.x, high.y),
                             Vec2(low.x, between.y), Vec2(high.x, between.y)}) {
        ASSERT_GT(Island().GroundHeight(rim), lake.Level + 0.5f)
            << "spills at " << rim.x << ", " << rim.y;
      }
    }
  }
  for (float heading = 0; heading < 360; heading += 1) {
    // Dividing by the larger component stretches the direction from a circle to a square: at 45
    // degrees it becomes (1, 0, 1), which is the map's corner once scaled.
    const Vec3 way = HeadingDirection(heading),
               to_square = way / std::max(std::abs(way.x), std::abs(way.z));
    ASSERT_GT(Depth(to_square * kMapReach), 10) << "the land reaches the map's edge at " << heading;
    ASSERT_EQ(Under(to_square * 9990.0f).Other->Owner().Layer(), WaterLayer);
  }
  for (const Collider* collider : Object::FindAll<Collider>()) {
    const Object& object = collider->Owner();
    // The paving check tells bare terrain by this tag, so tag and collider type have to agree.
    EXPECT_EQ(object.Tag() == "Terrain", object.Get<TerrainCollider>() != nullptr);
    EXPECT_NE(object.Layer(), PlayerVehicleLayer);
    const LayerMask probed =
        MaskOf(WaterLayer, GroundLayer, SmallSceneryLayer, MediumSceneryLayer, LargeSceneryLayer);
    // A trigger on one of these layers could be taken for ground or water by a query that doesn't
    // skip triggers.
    EXPECT_FALSE(collider->IsTrigger() && (MaskOf(object.Layer()) & probed)) << object.Name();
  }
}

TEST_F(IslandTest, AJumperHasASheerDropAndAPadWithinAGlide) {
  for (const auto& [from, to] :
       {std::pair{"city.jump", "city.helipad.park"}, {"desert.jump", "desert.pad"}}) {
    const Pose& jump = Island().Place(from);
    const Vec3 way = Island().HelipadNamed(to).At.Position - jump.Position;
    // The ground 22 m ahead of the edge has to lie more than 40 m below it.
    EXPECT_LT(Under(jump.Point({0, 0, 22})).Point.y, jump.Position.y - 40) << from;
    // Since the pad is lower, way.y is negative. A drop of 100 m allows less than 200 m of level
    // distance.
    EXPECT_LT(Length(OnPlan(way)), -2 * way.y) << from;
    EXPECT_FALSE(Physics::Linecast(jump.Point({0, -20, 25}), jump.Position + way + kUp * 3.0f))
        << from;
  }
}

TEST_F(IslandTest, TheCanyonCanBeFlownBelowTheRadar) {
  const std::vector<Vec3>& canyon = Island().RouteNamed("desert.canyon").Points;
  for (size_t i = 1; i < canyon.size(); ++i) {
    const Vec3 leg = canyon[i] - canyon[i - 1];
    // A sphere of 14 m carried 20 m above the route leaves 6 m beneath it, so the route's own
    // floor may rise a little without being hit.
    const auto hit = Physics::SphereCast(canyon[i - 1] + kUp * 20.0f, 14, leg, Length(leg));
    EXPECT_FALSE(hit) << Describe(*hit);
  }
  EXPECT_LT(Distance(canyon.back(), Island().Place("nuclear.plant").Position), 400);
}

TEST_F(IslandTest, EveryHiddenStarIsInTheClearAndWithinReach) {
  const std::vector<StarsOne*> stars =
      Make("Stars", [](Object& root) { AddHiddenStars(root); }).GetAllBelow<StarsOne>();
  EXPECT_EQ(stars.size(), 90u);
  for (const StarsOne* star : stars) {
    const Vec3 at = star->Owner().Position();
    // The size of the collider tells the stars meant for aircraft from those reached on foot or by
    // boat.
    const bool aloft = star->Owner().Get<SphereCollider>()->Radius > 5;
    SCOPED_TRACE(fmt::format("star {}, over {}", star->ID, Describe(Under(at, 1000))));

    // An aircraft needs a straight run through it, and anyone else a way to walk or sail up.
    const float girth = aloft ? 7 : 0.5f, run = aloft ? 150 : 6;
    const auto is_open = [&](float heading) {
      return !Physics::SphereCast(at, girth, HeadingDirection(heading), run, kAllLayers,
                                  Triggers::Skip);
    };
    bool has_a_way = false;
    for (float heading = 0; heading < 360; heading += 10) {
      // An aircraft must also have the opposite way open, which gives it 300 m in a straight line
      // through the star. For the others one open direction of 6 m is enough.
      has_a_way |= is_open(heading) && (!aloft || is_open(heading + 180));
    }
    // Triggers are skipped here, so a star's own collider must be a trigger or the star would
    // stand in its own way.
    const bool stands_free = Physics::OverlapSphere(at, girth, kAllLayers, Triggers::Skip).empty();
    const bool alone = std::ranges::none_of(stars, [&](const StarsOne* other) {
      return other != star && Distance(other->Owner().Position(), at) < 30;
    });
    EXPECT_GT(Depth(at), 0);
    EXPECT_TRUE(has_a_way);
    EXPECT_TRUE(stands_free);
    EXPECT_TRUE(alone);
    // A star for walkers hangs less than 2.2 m above what is under it.
    EXPECT_LT(Under(at, 0).Distance, aloft ? 500 : 2.2f);
    EXPECT_LT(std::max(std::abs(at.x), std::abs(at.z)), kMapReach);
  }
}

TEST(IslandLayout, NothingSolidDependsOnWhetherItIsDrawnNorFloatsOrSinks) {
  const auto seen = LayOutIsland(true), unseen = LayOutIsland(false);
  // Heights are compared exactly, so a layout that is drawn may not alter the ground even by a
  // rounding error.
  EXPECT_TRUE(seen->Heights.Values() == unseen->Heights.Values());
  // The loop pairs props by index, so the counts must match first and both layouts must place
  // props in the same order.
  ASSERT_EQ(seen->Props.size(), unseen->Props.size());
  for (size_t i = 0; i < seen->Props.size(); ++i) {
    const Prop &prop = seen->Props[i], &twin = unseen->Props[i];
    const std::string where =
        fmt::format("{} at {}, {}", prop.Shape->Name, prop.Where.Origin.x, prop.Where.Origin.y);
    ASSERT_TRUE(prop.Where.Origin == twin.Where.Origin && prop.Height == twin.Height &&
                prop.Scale == twin.Scale && prop.Shape->Bulk.Max == twin.Shape->Bulk.Max &&
                prop.Shape->Solids.size() == twin.Shape->Solids.size())
        << where;

    if (prop.Shape->OnMap == kClear || prop.Shape->Name == "carrier") continue;
    const Vec2 ground = GroundRange(*seen, FootprintOf(prop));
    // The range gives the lowest ground under the footprint, then the highest. With ground from 10
    // to 12 m, a prop's base has to lie between 11.9 and 13 m.
    EXPECT_LT(*prop.Height - ground.x, 3) << where << " outruns its foundation";
    EXPECT_GT(*prop.Height - ground.y, -0.1f) << where << " is sunk";
    EXPECT_GT(ground.x, seen->Names.WaterLevel(prop.Where.Origin)) << where << " is in the water";
  }
}

// Only the driver keeps the map, and a new one has it painted again once the plan's grids are gone.
TEST(IslandLayout, TheMapIsPaintedWhenFirstDrawnAndAgainAsItWas) {
  Texture& map = *Prepared(true).Shown.Map;
  map.Recall();  // as a driver does before it takes the pixels
  // Held as a value and not as a reference, so that the comparison at the end is with the first
  // painting.
  const Picture first = map.Pixels();
  ASSERT_EQ(first.Size(), map.Size());
  EXPECT_NE(first.At(0, 0), first.At(first.Width() / 2, first.Height() / 2));  // sea and land
  map.Forget();
  map.Recall();
  // Equality of all pixels requires the painting to give the same result on each run.
  EXPECT_TRUE(map.Pixels() == first);
}

}  // namespace
}  // namespace vandrel::landscaping
