/*
 * Hangs, welds and throws bodies linked by joints and checks that the links neither stretch nor
 * drift. Most setups start from a Hook, a kinematic body that stays where it is put until a test
 * moves it or sets it free. Bodies are placed in their wanted pose before Connect is called,
 * because the joints hold or measure from that pose. Long runs check the worst moment as well as
 * the final rest.
 */
#include "platform/physics/physics_test.h"

namespace vandrel {
namespace {

class JointTest : public PhysicsTest {
 protected:
  static RigidBody& Hook(Vec3 position) {
    auto& hook = Place("hook", position).Add<RigidBody>();
    hook.SetKinematic(true);
    return hook;
  }

  /// Ten light links of a metre each, and a load under the last.
  static RigidBody& HangRope(RigidBody& hook, float load_mass) {
    RigidBody* above = &hook;
    // The loop makes eleven crates, and the last one is the load. Centres lie a metre apart
    // starting half a metre below the hook, so the load hangs at 10.5.
    for (int i = 0; i <= 10; ++i) {
      RigidBody& link = Crate(hook.Owner().Position() - kUp * (i + 0.5f), {0.3f, 0.9f, 0.3f});
      link.SetMass(i < 10 ? 2 : load_mass);
      link.Drag = 0.3f;
      link.AngularDrag = 2;
      auto& joint = link.Owner().Add<BallJoint>();
      // The anchor is the link's top end, which meets the hook's centre for the first link and the
      // lower end of the link above for the rest.
      joint.Anchor = kUp * 0.5f;
      joint.Connect(*above);
      above = &link;
    }
    return *above;
  }
};

TEST_F(JointTest, ARopeHoldsAHeavyLoadThroughAFastFlight) {
  RigidBody& hook = Hook({0, 100, 0});
  RigidBody& load = HangRope(hook, 500);
  // The load is 250 times as heavy as a link, so a direct rope to the hook keeps its distance and
  // the chain need not carry everything.
  load.Owner().Add<RopeJoint>().Connect(hook);
  float longest = 0;
  float longest_link = 0;
  Vec3 velocity = kZero;
  for (int i = 0; i < 2500; ++i) {
    // The hook gains at most 0.3 m/s a frame, flies for 8 s and then brakes to a halt. The
    // remaining time lets the swinging die down before the final check.
    velocity = MoveTowards(velocity, i < 400 ? Vec3(50, 5, 10) : kZero, 15 * 0.02f);
    hook.Owner().SetPosition(hook.Owner().Position() + velocity * 0.02f);
    RunFrames(1);
    longest = std::max(longest, Distance(load.Owner().Position(), hook.Owner().Position()));
    for (const BallJoint* link : Object::FindAll<BallJoint>()) {
      longest_link = std::max(longest_link, Distance(link->Owner().Position(),
                                                     link->ConnectedBody()->Owner().Position()));
    }
  }
  EXPECT_LT(longest, 10.6f);
  EXPECT_LT(longest_link, 1.15f);
  EXPECT_THAT(load.Owner().Position(), IsNear(hook.Owner().Position() - kUp * 10.5f, 0.2f));
}

TEST_F(JointTest, AChainAloneBearsAModestLoadAndFallsWithItsHook) {
  RigidBody& hook = Hook({0, 100, 0});
  RigidBody& load = HangRope(hook, 10);
  RunFor(3);
  EXPECT_NEAR(load.Owner().Position().y, 89.5, 0.1);
  // Freed, the hook must fall with the rope. One second of free fall is about 4.9 m, which takes
  // the load from 89.5 to below 86.
  hook.SetKinematic(false);
  RunFor(1);
  EXPECT_LT(load.Owner().Position().y, 86);
}

TEST_F(JointTest, AWeldHoldsItsPoseUntilItIsRemoved) {
  RigidBody& magnet = Hook({0, 10, 0});
  RigidBody& cargo = Crate({1, 9, 0});
  cargo.Owner().SetEuler({0, 30, 0});
  auto& weld = cargo.Owner().Add<FixedJoint>();
  weld.Connect(magnet);
  // Ninety turns of one degree carry the cargo from +x round to -z and its heading from 30 to 120.
  for (int i = 0; i < 90; ++i) {
    magnet.Owner().Rotate({0, 1, 0});
    RunFrames(1);
  }
  RunFor(1);
  EXPECT_THAT(cargo.Owner().Position(), IsNear(Vec3(0, 9, -1), 0.01f));
  EXPECT_LT(Angle(cargo.Owner().Rotation(), FromEuler({0, 120, 0})), 0.5f);
  weld.Remove();
  RunFor(1);
  EXPECT_LT(cargo.Owner().Position().y, 5);
}

TEST_F(JointTest, LimbsDroopToTheirLimits) {
  RigidBody& shin = Crate({0, 0, 1}, {0.3f, 0.3f, 2});
  auto& knee = shin.Owner().Add<HingeJoint>();
  // The anchor is the near end of the 2 m limb, which lies at the hook. Gravity swings the far end
  // down, and that reads as positive pitch until MaxAngle stops it.
  knee.Anchor = -kForward;
  knee.MinAngle = -10;
  knee.MaxAngle = 40;
  knee.Connect(Hook(kZero));

  RigidBody& arm = Crate({5, 0, 1}, {0.3f, 0.3f, 2});
  auto& shoulder = arm.Owner().Add<BallJoint>();
  shoulder.Anchor = -kForward;
  shoulder.Axis = kForward;
  shoulder.MaxSwing = 25;
  shoulder.Connect(Hook({5, 0, 0}));

  RunFor(4);
  EXPECT_NEAR(shin.Owner().Euler().x, 40, 2);
  EXPECT_NEAR(arm.Owner().Euler().x, 25, 2);
}

TEST_F(JointTest, AThrownRagdollOfNestedLimbsStaysWholeAndComesToRest) {
  const TerrainCollider& ground = Terrain([](float x, float z) { return std::sin(x + z); });
  std::vector<RigidBody*> limbs;
  const auto add_limb = [&](RigidBody* parent, Vec3 pivot, Vec3 direction, float mass) {
    // A limb is a child of its parent limb although it has a body of its own, so the pivot is
    // local to the parent. For the hips it is a world position.
    Object& bone = parent ? parent->Owner().AddChild("limb", pivot) : Place("hips", pivot);
    auto& capsule = bone.Add<CapsuleCollider>();
    capsule.Axis = direction;
    capsule.Center = direction * 0.2f;
    capsule.Radius = 0.07f;
    capsule.Height = 0.4f;
    auto& body = *limbs.emplace_back(&bone.Add<RigidBody>());
    body.SetMass(mass);
    body.AngularDrag = 2;
    body.SetVelocity({25, 5, 3});
    // The hips are the root and have nothing to be joined to.
    if (!parent) return &body;
    auto& joint = bone.Add<BallJoint>();
    joint.Axis = direction;
    joint.MaxSwing = 50;
    joint.Connect(*parent);
    return &body;
  };
  RigidBody* hips = add_limb(nullptr, {0, 6, 0}, kUp, 15);
  RigidBody* chest = add_limb(hips, kUp * 0.4f, kUp, 15);
  for (const Vec3 side : {kRight, -kRight}) {
    // The inner call returns the upper limb, which becomes the parent of the lower one. Two legs
    // and two arms of two limbs each, with hips and chest, make ten bodies.
    add_limb(add_limb(hips, side * 0.12f, -kUp, 7), -kUp * 0.4f, -kUp, 4);
    add_limb(add_limb(chest, side * 0.15f + kUp * 0.3f, side, 3), side * 0.4f, side, 2);
  }

  std::vector<Vec3> pivots;
  pivots.reserve(limbs.size());
  for (const RigidBody* limb : limbs) pivots.push_back(limb->Owner().LocalPosition());
  const auto widest_gap = [&] {
    float widest = 0;
    // The joint sits at the limb's origin, so however the limb swings, its local position should
    // stay the same. The hips at index 0 are skipped because their position is that of the whole
    // ragdoll.
    for (size_t i = 1; i < limbs.size(); ++i) {
      widest = std::max(widest, Distance(limbs[i]->Owner().LocalPosition(), pivots[i]));
    }
    return widest;
  };
  for (int i = 0; i < 500; ++i) {
    RunFrames(1);
    ASSERT_LT(widest_gap(), 0.25f) << "a limb that lands first may lag by part of a step";
  }

  const Vec3 resting_place = hips->Owner().Position();
  RunFor(5);
  // After ten seconds of tumbling the body must truly lie still, not creep or tremble, and the
  // gaps allowed in flight must have closed.
  EXPECT_THAT(hips->Owner().Position(), IsNear(resting_place, 0.02f));
  EXPECT_LT(widest_gap(), 0.005f);
  for (const RigidBody* limb : limbs) {
    EXPECT_GT(limb->WorldCenterOfMass().y, ground.HeightAt(limb->WorldCenterOfMass()));
  }
}

}  // namespace
}  // namespace vandrel
