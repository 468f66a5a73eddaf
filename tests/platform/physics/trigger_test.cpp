/*
 * Checks when trigger callbacks come and when they stay away, by comparing what a Witness heard
 * with an exact list. The order in the list counts, as does a missing or extra entry. Zones do not
 * push, so a body passes through at an unchanged speed.
 */
#include "platform/physics/physics_test.h"

namespace vandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TriggerTest = PhysicsTest;

TEST_F(TriggerTest, EachColliderPairEntersAndExitsOnce) {
  Witness& zone = Watch(Zone("zone", {0, 0, 10}, Vec3(6)));
  RigidBody& body = Drifter(kZero, {0, 0, 10});
  body.Owner().AddChild("tail", {0, 0, -2}).Add<SphereCollider>();
  Witness& pilot = Watch(body);
  RunFor(2);
  // Crate and tail are reported as separate colliders though they share one body, and the pilot on
  // that body hears the zone once for each.
  EXPECT_THAT(zone.Heard, ElementsAre("enter crate", "enter tail", "exit crate", "exit tail"));
  EXPECT_THAT(pilot.Heard, ElementsAre("enter zone", "enter zone", "exit zone", "exit zone"));
  EXPECT_EQ(body.Velocity(), Vec3(0, 0, 10));
}

TEST_F(TriggerTest, TrueShapesAreTestedAndNotTheirBounds) {
  auto& ball = Place("ball", kZero).Add<SphereCollider>();
  ball.Radius = 10;
  ball.SetTrigger(true);
  Witness& witness = Watch(ball);
  // The nearest edge of the cube passes at (8.5, 8.5), about 12 m from the centre: inside the
  // ball's bounding box but outside its radius of 10.
  Drifter({9, 9, -20}, {0, 0, 20});
  RunFor(2);
  EXPECT_THAT(witness.Heard, IsEmpty());
}

TEST_F(TriggerTest, AThinRingIsNeverMissedAtSpeed) {
  Witness& ring = Watch(Zone("ring", kZero, {10, 10, 0.05f}));
  // The body covers 2.4 m a step, more than its own metre and the ring together. Starts spread
  // over 2.75 m put the ring at different points within a step.
  for (float start = -20; start > -23; start -= 0.25f) {
    RigidBody& body = Drifter({0, 0, start}, {0, 0, 120});
    RunFor(0.5f);
    EXPECT_THAT(std::exchange(ring.Heard, {}), ElementsAre("enter crate", "exit crate")) << start;
    body.Owner().DestroyNow();
  }
}

TEST_F(TriggerTest, DeactivationAndDestructionGiveNoExitAndReactivationAFreshEnter) {
  BoxCollider& zone = Zone("zone", kZero, Vec3(6));
  Witness& witness = Watch(zone);
  Object& visitor = Drifter(kZero).Owner();
  RunFor(1);
  for (Object* object : {&visitor, &zone.Owner()}) {
    object->SetActive(false);
    RunFrames(2);
    object->SetActive(true);
    RunFor(1);
  }
  visitor.Destroy();
  RunFrames(3);
  // The first enter, one after the visitor returns and one after the zone returns.
  EXPECT_THAT(witness.Heard, ElementsAre("enter crate", "enter crate", "enter crate"));
}

TEST_F(TriggerTest, ASleepingBodyStaysUntilTheZoneMovesOff) {
  BoxCollider& zone = Zone("zone", kZero, Vec3(6));
  Witness& witness = Watch(zone);
  RigidBody& body = Drifter(kZero);
  RunFrames(100);
  ASSERT_TRUE(body.IsSleeping());
  // The first of the 100 frames gives the enter, the other 99 a stay each, asleep or not.
  EXPECT_EQ(witness.Stays, 99);
  zone.Owner().SetPosition({50, 0, 0});
  RunFrames(1);
  EXPECT_THAT(witness.Heard, ElementsAre("enter crate", "exit crate"));
}

TEST_F(TriggerTest, OneSideNeedsABodyAndItMayBeAKinematicTrigger) {
  Witness& fire = Watch(Zone("fire", kZero, Vec3(6)));
  Box("rock", kZero);
  Object& tank = Zone("tank", {100, 0, 0}, Vec3(1)).Owner();
  tank.Add<RigidBody>().SetKinematic(true);
  tank.AddChild("hull").Add<BoxCollider>().Owner().SetLayer(3);
  Witness& pilot = tank.Add<Witness>();
  Physics::IgnoreLayerCollision(0, 3);
  RunFrames(3);
  tank.SetPosition({-100, 0, 0});  // a jump past the fire is no path through it
  RunFrames(3);
  EXPECT_THAT(fire.Heard, IsEmpty());

  // This is inside the fire, which reaches x = 3, and clear of the rock. The hull is there too,
  // but its layer ignores layer 0.
  tank.SetPosition({2, 0, 0});
  RunFrames(3);
  EXPECT_THAT(fire.Heard, ElementsAre("enter tank"));
  EXPECT_THAT(pilot.Heard, ElementsAre("enter fire"));
}

TEST_F(TriggerTest, AStarThatHidesItselfIsTakenOnceAndBothSidesHear) {
  BoxCollider& star = Zone("star", kZero, Vec3(6));
  Witness& witness = Watch(star);
  witness.WhenMet = [&](Collider&) { star.Owner().SetActive(false); };
  RigidBody& body = Drifter(kZero);
  body.Owner().AddChild("wing").Add<BoxCollider>();
  Witness& pilot = Watch(body);
  RunFrames(3);
  // The wing overlaps as well, but the star is hidden by the first meeting, which the pilot must
  // still hear.
  EXPECT_THAT(witness.Heard, ElementsAre("enter crate"));
  EXPECT_THAT(pilot.Heard, ElementsAre("enter star"));
}

}  // namespace
}  // namespace vandrel
