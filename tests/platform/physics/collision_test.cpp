/*
 * Throws, slides and walks bodies against ground of several kinds and checks both the motion and
 * the callbacks. A Witness attached to a body or collider records what it hears and the details of
 * each blow, and its WhenMet hook lets a test change the scene in the middle of a callback. Walk
 * measures how smoothly an upright capsule crosses seams. Tests that loop over cases destroy their
 * objects at the end of a round, so that nothing is left in the way of the next.
 */
#include "platform/geometry.h"
#include "platform/physics/physics_test.h"

namespace vandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CollisionTest : public PhysicsTest {
 protected:
  /// A level square at height 0, cut into metre strips along x.
  static MeshCollider& Road() {
    Mesh mesh;
    // Row i adds vertices 2i and 2i + 1, one on each side. Its two triangles also use the next
    // row, 2i + 2 and 2i + 3, so the last row adds vertices and no triangles.
    for (uint32_t i = 0; i <= 200; ++i) {
      for (const float z : {-50.0f, 50.0f}) mesh.Vertices.push_back({{i - 100.0f, 0, z}});
      if (i == 200) break;
      for (const uint32_t corner : {0, 1, 3, 0, 3, 2}) mesh.Indices.push_back(2 * i + corner);
    }
    auto& road = Place("road", kZero).Add<MeshCollider>();
    road.Geometry = Share(std::move(mesh));
    return road;
  }

  /// Drives an upright capsule along and gives the widest gap that opens beneath it.
  float Walk(Vec3 feet, Vec3 velocity, float seconds) {
    Object& walker = Place("walker", feet);
    auto& capsule = walker.Add<CapsuleCollider>();
    capsule.Radius = 0.3f;
    capsule.Center = kUp;
    auto& body = walker.Add<RigidBody>();
    body.SetConstraints({.FreezeRotation = glm::bvec3(true)});
    float widest = 0;
    for (int i = 0; i < seconds * 50; ++i) {
      // The sideways speed is renewed each frame, while the vertical part is kept so that gravity
      // and contacts alone decide whether the capsule lifts off.
      body.SetVelocity(velocity + kUp * body.Velocity().y);
      RunFrames(1);
      const auto ground = Physics::Raycast(walker.Position() + kUp, -kUp, 5);
      // The ray starts 1 above the feet, so any difference from 1 is a gap or a sinking in.
      // Finding no ground at all counts as infinite.
      widest = std::max(widest, ground ? std::abs(ground->Distance - 1) : kInfinity);
    }
    // Without this check a capsule stuck on the first seam would pass with a perfect gap. It must
    // cover at least 90% of the distance its speed implies.
    EXPECT_GT(Dot(walker.Position() - feet, velocity), 0.9f * seconds * Dot(velocity, velocity));
    walker.DestroyNow();
    return widest;
  }
};

TEST_F(CollisionTest, BothSidesHearTheNormalAndTheSpeedFromBeforeTheBlow) {
  Witness& floor = Watch(Floor());
  Object& craft = Place("craft", {0, 3, 0});
  auto& body = craft.Add<RigidBody>();
  auto& skid = craft.AddChild("skid", -kUp).Add<BoxCollider>();
  Witness& pilot = Watch(body);
  // A disabled component still has to hear its collisions.
  pilot.SetEnabled(false);
  body.SetUseGravity(false);
  body.SetVelocity({0, -12, 0});
  RunFor(0.3f);

  ASSERT_THAT(pilot.Heard, ElementsAre("hit floor"));
  ASSERT_THAT(floor.Heard, ElementsAre("hit skid"));
  EXPECT_EQ(pilot.Blows[0].Own, &skid);
  // The relative velocity is the other side's minus one's own: 0 - (-12) = 12 for the pilot and
  // the reverse for the floor. Normals likewise point towards the listener.
  EXPECT_THAT(pilot.Blows[0].RelativeVelocity, IsNear(Vec3(0, 12, 0), 1e-4f));
  EXPECT_THAT(pilot.Blows[0].Contact.Normal, IsNear(kUp, 1e-4f));
  EXPECT_NEAR(pilot.Blows[0].Contact.Point.y, 0, 0.01);
  EXPECT_THAT(floor.Blows[0].RelativeVelocity, IsNear(Vec3(0, -12, 0), 1e-4f));
  EXPECT_THAT(floor.Blows[0].Contact.Normal, IsNear(-kUp, 1e-4f));
  EXPECT_GT(pilot.Stays, 3);

  body.SetVelocity({0, 5, 0});
  RunFor(0.2f);
  EXPECT_THAT(pilot.Heard, ElementsAre("hit floor", "part floor"));
}

TEST_F(CollisionTest, NothingFastPassesThroughGroundRoadsOrThinWalls) {
  const std::function<Collider&()> grounds[] = {
      []() -> Collider& { return Terrain([](float, float) { return 0.0f; }); }, Road,
      []() -> Collider& {
        return Box("sheet", kZero, {200, 0.02f, 200});
      }};
  const std::function<void(Object&)> shapes[] = {
      [](Object& object) { object.Add<SphereCollider>().Radius = 0.1f; },
      [](Object& object) { object.Add<CapsuleCollider>().Radius = 0.1f; },
      [](Object& object) {
        object.Add<BoxCollider>().Size = {3, 0.1f, 0.4f};
      },
      [](Object& object) {
        object.Add<HullCollider>().Points = {kZero, kUp, kRight, kForward};
      }};
  Random random(7);
  for (const auto& make_ground : grounds) {
    Object& ground = make_ground().Owner();
    for (int i = 0; i < 40; ++i) {
      Object& missile = Place("missile", {random.Between(-9.f, 9.f), random.Between(5.f, 9.f), 0});
      missile.SetEuler({random.Between(0.f, 360.f), random.Between(0.f, 360.f), 0});
      shapes[i % 4](missile);
      auto& body = missile.Add<RigidBody>();
      // At 50 steps a second the missile moves 2.4 m a step, while the sheet is 0.02 m thick.
      // Checking positions at the end of steps alone would miss it.
      body.SetVelocity({random.Between(-40.f, 40.f), -120, 0});
      body.SetAngularVelocity({0, 0, random.Between(-7.f, 7.f)});
      Witness& witness = Watch(body);
      RunFor(0.6f);
      EXPECT_GT(body.WorldCenterOfMass().y, 0) << ground.Name() << i;
      ASSERT_FALSE(witness.Blows.empty()) << ground.Name() << i;
      EXPECT_GT(witness.Blows[0].RelativeVelocity.y, 119) << ground.Name() << i;
      missile.DestroyNow();
    }
    ground.DestroyNow();
  }
}

TEST_F(CollisionTest, ARocketCatchesAFleeingTarget) {
  for (const bool is_kinematic : {false, true}) {
    RigidBody& target = Drifter({0, 0, 30}, {0, 0, 80});
    target.SetKinematic(is_kinematic);
    RigidBody& rocket = Drifter(kZero, {0, 0, 150});
    Witness& witness = Watch(rocket);
    for (int i = 0; i < 40; ++i) {
      // A kinematic target is moved by its position, 1.6 m a frame or 80 m/s. Its speed must be
      // derived from that, or the blow would not read 80 - 150 = -70.
      if (is_kinematic) target.Owner().SetPosition(target.Owner().Position() + kForward * 1.6f);
      RunFrames(1);
    }
    ASSERT_FALSE(witness.Blows.empty());
    EXPECT_NEAR(witness.Blows[0].RelativeVelocity.z, -70, 0.1);
    target.Owner().DestroyNow();
    rocket.Owner().DestroyNow();
  }
}

TEST_F(CollisionTest, ACapsuleGlidesOverTheSeamsOfTerrainRoadsAndSlabs) {
  Object& slope = Terrain([](float x, float z) { return 0.1f * x + 0.0001f * z * z; }).Owner();
  EXPECT_LT(Walk({0, 0, 0}, {0, 0, 7}, 10), 0.015f);
  EXPECT_LT(Walk({0, 0, 3}, {5, 0, 5}, 10), 0.025f);
  slope.DestroyNow();

  Object& road = Road().Owner();
  EXPECT_LT(Walk({-40, 0, 0}, {7, 0, 1}, 10), 0.005f);
  road.DestroyNow();

  // The slabs meet edge to edge with their tops at height 0, so the floor is flat and a bump can
  // only come from a seam.
  for (float x = -2; x < 80; x += 2) Box("slab", {x, -0.5f, 0}, {2, 1, 10});
  EXPECT_LT(Walk(kZero, {7, 0, 0}, 10), 0.005f);
}

TEST_F(CollisionTest, ABoxSlidesAcrossSeamsAndStopsAsFrictionSays) {
  Road();
  RigidBody& body = Crate({-90, 0.25f, 0}, {2, 0.5f, 2});
  body.SetVelocity({30, 0, 0});
  RunFor(7);
  // Friction of 0.6 stops the box after v² / (2 * 0.6 * g), about 76.5 m. That takes some 5.1 s,
  // which leaves time within the 7 s for it to fall asleep.
  const float distance = 30 * 30 / (2 * 0.6f * 9.81f);
  EXPECT_THAT(body.Owner().Position(), IsNear(Vec3(-90 + distance, 0.25f, 0), 1.5f));
  EXPECT_TRUE(body.IsSleeping());
}

TEST_F(CollisionTest, ABouncyBallComesBackUp) {
  Floor();
  auto& ball = Place("ball", {0, 1, 0}).Add<SphereCollider>();
  ball.Bounce = 0.5f;
  auto& body = ball.Owner().Add<RigidBody>();
  body.SetUseGravity(false);
  body.SetVelocity({0, -10, 0});
  RunFor(0.2f);
  // With gravity off, the speed after the bounce stays at 10 * 0.5 until it is read.
  EXPECT_NEAR(body.Velocity().y, 5, 0.01);
}

TEST_F(CollisionTest, IgnoredLayersAndPairsPassThrough) {
  BoxCollider& floor = Floor();
  floor.Owner().SetLayer(9);
  RigidBody& by_layer = Crate({0, 0.5f, 0});
  RigidBody& by_pair = Crate({5, 0.5f, 0});
  RigidBody& held = Crate({10, 0.5f, 0});
  by_layer.Owner().SetLayer(12);
  // The crates rest on the floor first, so ignoring has to end contacts that already exist and
  // wake what lies still.
  RunFor(1);
  Physics::IgnoreLayerCollision(12, 9);
  floor.Ignore(*by_pair.Owner().Get<Collider>());
  RunFor(1);
  EXPECT_LT(by_layer.Owner().Position().y, -3);
  EXPECT_LT(by_pair.Owner().Position().y, -3);
  EXPECT_NEAR(held.Owner().Position().y, 0.5, 0.01);
}

TEST_F(CollisionTest, WaterMayTurnIntoATriggerInsideItsOwnCollision) {
  Floor();
  RigidBody& body = Crate({0, 2, 0});
  Witness& witness = Watch(body);
  witness.WhenMet = [](Collider& water) { water.SetTrigger(true); };
  RunFor(1.5f);
  // The switch takes effect while the collision is being reported. The crate then enters the
  // trigger, and no parting is heard for the contact that was cut off.
  EXPECT_THAT(witness.Heard, ElementsAre("hit floor", "enter floor"));
  EXPECT_LT(body.Owner().Position().y, -2);
}

TEST_F(CollisionTest, EitherSideMayBeDestroyedInsideACallback) {
  Witness& floor = Watch(Floor());
  floor.WhenMet = [](Collider& other) { other.Owner().Root().DestroyNow(); };
  RigidBody& body = Crate({0, 1, 0});
  // The second box lands in the same step as the first. Its contact must not be reported once the
  // first callback has destroyed the whole crate.
  body.Owner().AddChild("second", {2, 0, 0}).Add<BoxCollider>();
  RunFor(1);
  EXPECT_THAT(floor.Heard, ElementsAre("hit crate"));

  floor.WhenMet = [&](Collider&) { floor.Owner().DestroyNow(); };
  RigidBody& survivor = Crate({0, 1, 0});
  Witness& witness = Watch(survivor);
  RunFor(2);
  // The floor destroys itself in its own callback, yet the crate must still be told of the hit
  // before it falls through.
  EXPECT_THAT(witness.Heard, ElementsAre("hit floor"));
  EXPECT_LT(survivor.Owner().Position().y, -3);
}

TEST_F(CollisionTest, SceneryGivenABodyFallsAndAPartTakenOffStaysBehind) {
  BoxCollider& prop = Box("prop", {0, 10, 0});
  auto& part = prop.Owner().AddChild("part", {3, 0, 0}).Add<BoxCollider>();
  // The boxes first take part as fixed scenery, so adding the body has to turn both into parts of
  // one moving object.
  RunFrames(2);
  auto& body = prop.Owner().Add<RigidBody>();
  EXPECT_THAT(body.CenterOfMass(), IsNear(Vec3(1.5f, 0, 0), 1e-5f));
  // Once detached, the part has no body above it. It must become scenery again where it is, while
  // the prop falls away.
  part.Owner().SetParent(nullptr);
  RunFor(1);
  EXPECT_THAT(Physics::OverlapSphere({0, 10, 0}, 1), IsEmpty());
  EXPECT_THAT(Physics::OverlapSphere({3, 10, 0}, 1), ElementsAre(&part));
}

}  // namespace
}  // namespace vandrel
