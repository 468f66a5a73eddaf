/*
 * Fires rays, swept spheres and overlap queries at colliders and compares the answers with
 * geometry worked out by hand. Layers and trigger settings filter what a query sees. Terrain hits
 * are checked against the height lookup, so the two ways of reading the ground cannot drift apart.
 */
#include "platform/geometry.h"
#include "platform/physics/physics_test.h"

namespace vandrel {
namespace {

using CastTest = PhysicsTest;

TEST_F(CastTest, RaysMeetEveryShapeWhereItsScaleAndTurnPutIt) {
  const std::function<void(Object&)> shapes[] = {
      [](Object& object) { object.Add<BoxCollider>(); },
      [](Object& object) { object.Add<SphereCollider>(); },
      [](Object& object) { object.Add<CapsuleCollider>(); },
      [](Object& object) {
        // The base lies at z = -0.5. The quarter turn points it at the ray and the scale of 4
        // moves it to x = 8, where the other shapes have their surface too.
        object.Add<HullCollider>().Points = {{-1, -1, -0.5f}, {1, -1, -0.5f}, {0, 1, -0.5f}, kZero};
      }};
  for (const auto& add_shape : shapes) {
    Object& object = Place("target", {10, 0, 0});
    add_shape(object);
    object.SetEuler({0, 90, 0});
    object.SetLocalScale(Vec3(4));
    // The direction has length 3, yet the distance must come back in world units: 10 - 0.5 * 4 =
    // 8.
    const auto hit = Physics::Raycast(kZero, kRight * 3.0f, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->Distance, 8, 0.01);
    EXPECT_THAT(hit->Normal, IsNear(-kRight, 1e-3f));
    EXPECT_FALSE(Physics::Linecast(kZero, {7.9f, 0, 0}));
    EXPECT_FALSE(Physics::Raycast({9, 0, 0}, kRight, 100)) << "it starts inside";
    EXPECT_NEAR(Physics::SphereCast(kZero, 0.5f, kRight, 100).value().Distance, 7.5, 0.01);
    object.DestroyNow();
  }
}

TEST_F(CastTest, MasksAndTheTriggerSwitchChooseWhatIsSeen) {
  BoxCollider& water = Zone("water", {0, -2, 0}, Vec3(1));
  BoxCollider& bed = Box("bed", {0, -5, 0});
  water.Owner().SetLayer(4);
  bed.Owner().SetLayer(9);
  const auto below = [](auto... filter) {
    // A miss yields an empty RayHit, so a null collider stands for "nothing seen".
    return Physics::Raycast(kZero, -kUp, 10, filter...).value_or(RayHit{}).Other.Get();
  };
  EXPECT_EQ(below(), &water);
  EXPECT_EQ(below(MaskOf(9, 15)), &bed);
  EXPECT_EQ(below(kAllLayers, Triggers::Skip), &bed);
  // The sphere spans heights -4.6 to -2.4 and so just reaches the water above and the bed below.
  EXPECT_THAT(Physics::OverlapSphere({0, -3.5f, 0}, 1.1f), testing::ElementsAre(&water, &bed));
  bed.SetEnabled(false);
  EXPECT_EQ(below(MaskOf(9)), nullptr);
}

TEST_F(CastTest, RaysAgreeWithTheTerrainsHeightsFromAnyDirection) {
  const TerrainCollider& terrain =
      Terrain([](float x, float z) { return 20 * std::sin(x / 31) * std::cos(z / 17); });
  Random random(3);
  for (int i = 0; i < 300; ++i) {
    const Vec3 from(random.Between(-300.f, 300.f), 60, random.Between(-300.f, 300.f));
    // Every third ray drops straight down, and the others slant, half of them keeping their z. All
    // end at -21, below the lowest possible ground of -20, so each must hit.
    const Vec3 to =
        i % 3 ? Vec3(random.Between(-300.f, 300.f), -21, from.z * (i % 2)) : from - kUp * 81.f;
    const auto hit = Physics::Linecast(from, to);
    ASSERT_TRUE(hit) << i;
    EXPECT_NEAR(hit->Point.y, terrain.HeightAt(hit->Point), 0.001);
    // Points ahead of the hit must be above ground, which proves that it is the first crossing.
    // The last hundredth is left out for rounding.
    for (float t = 0; t < 0.99f; t += 0.02f) {
      const Vec3 before = Lerp(from, hit->Point, t);
      ASSERT_GT(before.y, terrain.HeightAt(before)) << i;
    }
  }
}

TEST(HeightFieldTest, CellsAreSplitAlongTheDocumentedDiagonal) {
  // Only the corner at (10, 10) is raised, to 8. The split runs from it to the origin, so the
  // middle is at 4; the other diagonal would give 0.
  const HeightField field(2, 10, {0, 0, 0, 8});
  EXPECT_FLOAT_EQ(field.HeightAt(5, 5), 4);
  EXPECT_FLOAT_EQ(field.HeightAt(7.5f, 2.5f), 2);
  EXPECT_FLOAT_EQ(field.HeightAt(99, 99), 8);
}

TEST_F(CastTest, AMeshHitCarriesItsTextureCoordinate) {
  Place("canvas", {0, 0, 5}).Add<MeshCollider>().Geometry = Share(
      {{{kZero, kUp, {0, 0}}, {{0, 4, 0}, kUp, {0, 1}}, {{4, 0, 0}, kUp, {1, 0}}}, {0, 1, 2}});
  const auto hit = Physics::Raycast({1, 2, 0}, kForward, 10);
  ASSERT_TRUE(hit);
  // The point (1, 2) weighs the corners 1/4, 1/2 and 1/4, which blends their coordinates to (0.25,
  // 0.5).
  EXPECT_LT(Distance(hit->Uv, Vec2(0.25f, 0.5f)), 1e-5f);
}

}  // namespace
}  // namespace vandrel
