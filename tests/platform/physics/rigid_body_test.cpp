/*
 * Checks how bodies move under drag, forces, explosions, teleports, parents and supports, and that
 * a whole run repeats exactly. A typical test places bodies, runs steps of 0.02 s and compares
 * pose or velocity with a value worked out by hand. Drifters, without gravity or angular drag, let
 * one effect be seen alone.
 */
#include "platform/physics/physics_test.h"

namespace vandrel {
namespace {

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, DragActsAfterAccelerationAndNeverReverses) {
  RigidBody& body = Crate(kZero);
  body.Drag = 18;
  body.AngularDrag = 60;
  body.SetVelocity({10, 0, 0});
  body.SetAngularVelocity({0, 3, 0});
  RunFrames(1);
  // Gravity first gives y = -0.1962, then drag scales by 1 - 0.36 = 0.64, to (6.4, -0.1256, 0).
  // The angular factor would be 1 - 1.2, below zero, so the spin must stop at zero instead of
  // turning back.
  const Vec3 expected = Vec3(10, -9.81f * 0.02f, 0) * (1 - 18 * 0.02f);
  EXPECT_THAT(body.Velocity(), IsNear(expected, 1e-5f));
  EXPECT_THAT(body.Owner().Position(), IsNear(expected * 0.02f, 1e-6f));
  EXPECT_EQ(body.AngularVelocity(), kZero);
}

TEST_F(RigidBodyTest, ForceModesWeighMassAndInertiaAsTheyShould) {
  const struct {
    ForceMode Mode;
    float Speed, Spin;
  } cases[] = {{ForceMode::Force, 0.02f / 4, 0.02f / 8},
               {ForceMode::Acceleration, 0.02f, 0.02f},
               {ForceMode::Impulse, 1.0f / 4, 1.0f / 8},
               {ForceMode::VelocityChange, 1, 1}};
  RunFrames(1);
  for (const auto& [mode, speed, spin] : cases) {
    RigidBody& body = Drifter(kZero);
    body.SetMass(4);
    body.SetInertia({2, 3, 8});
    // The quarter turn sends local forward to world right, yet the spin must still use the local z
    // inertia of 8.
    body.Owner().SetEuler({0, 90, 0});
    body.AddRelativeForce(kForward, mode);
    body.AddRelativeTorque(kForward, mode);
    // The second frame shows that a force lasts one step: if it stayed, Force would give 0.01
    // instead of 0.005.
    RunFrames(2);
    EXPECT_THAT(body.Velocity(), IsNear(kRight * speed, 1e-5f));
    EXPECT_THAT(body.AngularVelocity(), IsNear(kRight * spin, 1e-5f));
    body.Owner().DestroyNow();
  }
}

TEST_F(RigidBodyTest, AForceAddedEveryFrameDoesNotGrowWithTheFrameRate) {
  struct Pusher : Component {
    void OnFrame() override { Owner().Get<RigidBody>()->AddForce({3, 0, 0}); }
  };
  // At 20 frames a second one push has to cover two or three steps; at 240 nearly five pushes
  // share one.
  for (const float rate : {20.0f, 50.0f, 240.0f}) {
    RigidBody& body = Drifter(kZero);
    body.Owner().Add<Pusher>();
    RunFor(4, rate);
    EXPECT_NEAR(body.Velocity().x, 12, 0.2) << rate;
    body.Owner().DestroyNow();
  }
}

TEST_F(RigidBodyTest, PushesOffTheCentreTurnItUpToTheLimitButNotAboutFrozenAxes) {
  RigidBody& body = Drifter(kZero);
  body.SetCenterOfMass({0, 0, 1});
  body.SetConstraints({.FreezeRotation = {true, false, true}});
  // The arm from the centre of mass is (0, 0, 1), so the torque is (-100, 100, 0). The x part is
  // frozen, and y runs into the limit of 7.
  body.AddForceAtPosition({100, 100, 0}, {0, 0, 2}, ForceMode::Impulse);
  RunFrames(1);
  EXPECT_THAT(body.AngularVelocity(), IsNear(Vec3(0, 7, 0), 1e-5f));
  EXPECT_THAT(body.WorldCenterOfMass(), IsNear(Vec3(2, 2, 1), 1e-4f));
}

TEST_F(RigidBodyTest, ExplosionsFadeWithDistance) {
  RigidBody& close = Drifter({2, 0, 0});
  RigidBody& distant = Drifter({-6, 0, 0});
  for (RigidBody* body : {&close, &distant}) {
    // The push falls off linearly: 10 * (1 - 2 / 5) = 6 at 2 m, and nothing at 6 m, beyond the
    // radius of 5.
    body->AddExplosionForce(10, kZero, 5, 0, ForceMode::Impulse);
  }
  EXPECT_THAT(close.Velocity(), IsNear(Vec3(6, 0, 0), 1e-5f));
  EXPECT_EQ(distant.Velocity(), kZero);
}

TEST_F(RigidBodyTest, MovingItsObjectTeleportsItAndKeepsItsVelocity) {
  Witness& wall = Watch(Box("wall", {50, 0, 0}, {1, 50, 50}));
  RigidBody& body = Drifter(kZero, {0, 0, 5});
  RunFrames(1);
  // The jump crosses the wall at x = 50, which must not count as a hit. The velocity keeps its
  // world direction, so z still gains 5 * 0.02 = 0.1 m.
  body.Owner().SetPose({{100, 0, 0}, FromEuler({0, 90, 0})});
  RunFrames(1);
  EXPECT_THAT(body.Owner().Position(), IsNear(Vec3(100, 0, 0.1f), 1e-4f));
  EXPECT_THAT(body.Owner().Forward(), IsNear(kRight, 1e-5f));
  EXPECT_THAT(wall.Heard, testing::IsEmpty());
}

TEST_F(RigidBodyTest, CrawlsEvenlyFarFromTheOrigin) {
  RigidBody& body = Drifter({9000, 0, 0}, {0.04f, 0, 0});
  for (int i = 0; i < 500; ++i) {
    // A step is 0.0008 m, less than the float spacing of about 0.00098 at 9000, so steps rounded
    // one by one would end near 9000.49. Turning the object must not make the body take back its
    // rounded position.
    body.Owner().Rotate({0, 1, 0});
    RunFrames(1);
  }
  EXPECT_NEAR(body.Owner().Position().x, 9000.4, 0.002);
}

TEST_F(RigidBodyTest, KinematicChildrenFollowTheirParentAndDynamicOnesDoNot) {
  RigidBody& parent = Drifter(kZero, {10, 0, 0});
  RigidBody& rider = Drifter({0, 5, 0});
  RigidBody& loose = Drifter({0, -5, 0});
  rider.SetKinematic(true);
  rider.Owner().SetParent(&parent.Owner());
  loose.Owner().SetParent(&parent.Owner());
  RunFor(2);
  EXPECT_THAT(rider.WorldCenterOfMass(), IsNear(Vec3(20, 5, 0), 1e-3f));
  EXPECT_THAT(loose.Owner().Position(), IsNear(Vec3(0, -5, 0), 1e-3f));
}

TEST_F(RigidBodyTest, AStackSleepsUntilItsSupportGoes) {
  BoxCollider& floor = Floor();
  Crate({0, 0.5f, 0});
  Crate({0.1f, 1.6f, 0});
  RigidBody& top = Crate({0, 2.7f, 0.1f});
  RunFor(3);
  EXPECT_TRUE(top.IsSleeping());
  EXPECT_THAT(top.Owner().Position(), IsNear(Vec3(0, 2.5f, 0.1f), 0.03f));

  // The floor stops being solid while the stack sleeps, so this has to wake it. One second of free
  // fall is 4.9 m, from 2.5 to about -2.4.
  floor.SetTrigger(true);
  RunFor(1);
  EXPECT_LT(top.Owner().Position().y, -2);
}

TEST_F(RigidBodyTest, AMovingKinematicBodyCarriesAndWakesWhatLiesOnIt) {
  RigidBody& deck = Crate({0, -0.5f, 0}, {20, 1, 20});
  deck.SetKinematic(true);
  RigidBody& cargo = Crate({0, 0.5f, 0});
  RunFor(1);
  ASSERT_TRUE(cargo.IsSleeping());
  for (int i = 0; i < 100; ++i) {
    // 0.04 m in each step of 0.02 s is 2 m/s, the speed that friction must give the cargo.
    deck.Owner().SetPosition(deck.Owner().Position() + Vec3(0.04f, 0, 0));
    RunFrames(1);
  }
  EXPECT_THAT(cargo.Velocity(), IsNear(Vec3(2, 0, 0), 0.02f));
}

std::vector<Vec3> TumbleDownAHill() {
  struct Run : PhysicsTest {
    void TestBody() override {
      Terrain([](float x, float z) { return 0.3f * x + 2 * std::sin(z / 7); });
      std::vector<RigidBody*> crates;
      crates.reserve(20);
      for (int i = 0; i < 20; ++i) {
        crates.push_back(&Crate(Vec3(0.1f, 1.2f, 0.05f) * static_cast<float>(i + 3)));
      }
      RunFor(6);
      for (const RigidBody* crate : crates) Places.push_back(crate->Owner().Position());
    }
    std::vector<Vec3> Places;
  } run;
  run.TestBody();
  return run.Places;
}

TEST(PhysicsRunTest, RepeatsBitForBitWhereverItsMemoryLies) {
  const std::vector<Vec3> first = TumbleDownAHill();
  std::vector<std::vector<char>> clutter;
  // These blocks stay alive through the second run and shift what the heap hands out, so a result
  // that depended on addresses would show.
  for (size_t size = 8; size < 2000; size += 24) clutter.emplace_back(size);
  EXPECT_EQ(TumbleDownAHill(), first);
  // The last crate started here, at 22 times the spacing. It must have travelled, or equal results
  // would prove little.
  EXPECT_GT(Distance(first.back(), Vec3(2.2f, 26.4f, 1.1f)), 20);
}

}  // namespace
}  // namespace vandrel
