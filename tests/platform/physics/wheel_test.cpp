/*
 * Checks wheel colliders under a box hull of 1000 kg: standing, holding on a slope, rolling,
 * driving, steering, braking and landing. Vehicle hangs the wheels on child objects and stores
 * them in wheels_ in the order of the plan, so index 0 is the aeroplane's front wheel, and 0 and 1
 * are the car's front pair. The expected values come from plain mechanics.
 */
#include "platform/physics/physics_test.h"

namespace vandrel {
namespace {

class WheelTest : public PhysicsTest {
 protected:
  static constexpr float kRideHeight = 1;

  /// A tonne on the given wheels, standing at the origin.
  RigidBody& Vehicle(std::initializer_list<Vec2> plan) {
    // The hull's underside is at 1 - 0.4 = 0.6 m, so at rest it clears the floor and the wheels
    // alone carry it.
    RigidBody& body = Crate(kUp * kRideHeight, {2, 0.8f, 5});
    body.SetMass(1000);
    for (const Vec2 at : plan) {
      Object& mount = body.Owner().AddChild("wheel", {at.x, 0.5f - kRideHeight, at.y});
      wheels_.push_back(&mount.Add<WheelCollider>());
    }
    return body;
  }

  RigidBody& Aeroplane() { return Vehicle({{0, 2}, {-1.2f, -0.3f}, {1.2f, -0.3f}}); }
  RigidBody& Car() { return Vehicle({{-0.8f, 1.3f}, {0.8f, 1.3f}, {-0.8f, -1.3f}, {0.8f, -1.3f}}); }

  /// Keeps the body awake, as a vehicle's own code does.
  void RunAwake(RigidBody& body, float seconds) {
    for (int i = 0; i < seconds * 50; ++i) {
      // A body at rest would fall asleep and hide any creep.
      body.WakeUp();
      RunFrames(1);
    }
  }

  void Brake(float torque) {
    for (WheelCollider* wheel : wheels_) wheel->SetBrakeTorque(torque);
  }

  std::vector<WheelCollider*> wheels_;
};

TEST_F(WheelTest, AVehicleStandsAsBuiltAndDoesNotCreep) {
  Floor();
  // A trigger that reaches 0.2 m up: the wheels must stand on the floor beneath it.
  Zone("puddle", kZero, {10, 0.4f, 10});
  RigidBody& body = Aeroplane();
  Witness& witness = Watch(body);
  RunAwake(body, 60);
  EXPECT_THAT(body.Owner().Position(), IsNear(kUp * kRideHeight, 0.002f));
  EXPECT_THAT(body.Owner().Up(), IsNear(kUp, 0.001f));
  EXPECT_NEAR(wheels_[0]->HubPosition().y, wheels_[0]->Radius, 0.002);
  // The front wheel is 2 m ahead of the centre of mass and the others 0.3 m behind, so it bears
  // 0.3 / 2.3 of the weight, about 1280 N.
  EXPECT_NEAR(wheels_[0]->GroundHit().value().Load, 9810 * 0.3 / 2.3, 5);
  EXPECT_THAT(witness.Heard, testing::IsEmpty());
  RunFor(1);
  EXPECT_TRUE(body.IsSleeping());
}

TEST_F(WheelTest, BrakesHoldOnASlopeAndWithoutThemItRollsFreely) {
  Terrain([](float x, float z) { return 0.1f * x - 0.2f * z; });
  RigidBody& body = Car();
  body.Owner().SetRotation(FromToRotation(kUp, {-0.1f, 1, 0.2f}));
  Brake(1500);
  RunAwake(body, 3);
  const Vec3 parked = body.Owner().Position();
  RunAwake(body, 60);
  EXPECT_THAT(body.Owner().Position(), IsNear(parked, 0.002f));

  // Gives the car time to fall asleep, so that releasing the brakes has to set it going again.
  RunFor(1);
  Brake(0);
  RunFor(2);
  const float expected = -2 * 9.81f * body.Owner().Forward().y;
  EXPECT_NEAR(Dot(body.Velocity(), body.Owner().Forward()), expected, 0.1);
}

TEST_F(WheelTest, AnAeroplaneRollsStraightAt80MetresASecondAndShakesOffANudge) {
  Floor();
  RigidBody& body = Aeroplane();
  body.SetVelocity({0, 0, 80});
  RunFor(10);
  EXPECT_THAT(body.Owner().Position(), IsNear(Vec3(0, kRideHeight, 800), 0.05f));
  EXPECT_NEAR(wheels_[0]->Rpm(), 80 / 0.35 * 60 / (2 * std::numbers::pi), 1);

  body.AddTorque({0, 0.1f, 0.2f}, ForceMode::VelocityChange);
  RunFor(10);
  EXPECT_LT(Length(body.AngularVelocity()), 0.005f);
  EXPECT_LT(Angle(body.Velocity(), body.Owner().Forward()), 0.2f);
}

TEST_F(WheelTest, ACarDrivesTurnsAndBrakesWithinItsGrip) {
  Floor();
  RigidBody& body = Car();
  for (WheelCollider* wheel : wheels_) wheel->SetMotorTorque(350);
  RunFor(3);
  // Each wheel pushes with 350 / 0.35 = 1000 N, so 4000 N on 1000 kg gives 12 m/s after 3 s.
  EXPECT_NEAR(body.Velocity().z, 3 * 4 * (350 / 0.35) / 1000, 0.1);

  for (WheelCollider* wheel : wheels_) wheel->SetMotorTorque(0);
  wheels_[0]->SteerAngle = wheels_[1]->SteerAngle = 5;
  RunFor(2);
  const float without_slip = Length(body.Velocity()) * Radians(5) / 2.6f;
  EXPECT_NEAR(body.AngularVelocity().y / without_slip, 0.9, 0.1) << "it understeers a little";

  wheels_[0]->SteerAngle = wheels_[1]->SteerAngle = 0;
  RunFor(1);
  const float speed = Length(body.Velocity());
  // Far more torque than the tyres can pass on, so the wheels lock and a grip of 0.8 sets the
  // loss, about 3.9 m/s in half a second.
  Brake(1e5);
  RunFor(0.5f);
  EXPECT_NEAR(speed - Length(body.Velocity()), 0.5 * 0.8 * 9.81, 0.3);
  EXPECT_EQ(wheels_[0]->Rpm(), 0);
}

TEST_F(WheelTest, ATouchdownIsSeenBeforeTheSpringTakesItAndTheHullStaysClear) {
  Floor();
  RigidBody& body = Aeroplane();
  Witness& witness = Watch(body);
  body.Owner().SetPosition({0, 3, 0});
  body.SetVelocity({0, -5, 50});
  for (int i = 0; i < 50 && !wheels_[0]->IsGrounded(); ++i) RunFrames(1);
  // Falling from 5 m/s, it passes 7 m/s after 1.2 m, so at contact the spring must not have slowed
  // it yet.
  EXPECT_LT(body.Velocity().y, -7);
  RunFor(3);
  EXPECT_NEAR(body.Owner().Position().y, kRideHeight, 0.01);
  EXPECT_THAT(witness.Heard, testing::IsEmpty());

  // The centre of mass lies ahead of the two wheels left, so the nose drops until the hull hits.
  wheels_[0]->SetEnabled(false);
  EXPECT_FALSE(wheels_[0]->IsGrounded());
  RunFor(3);
  EXPECT_THAT(witness.Heard, testing::Contains("hit floor"));
}

}  // namespace
}  // namespace vandrel
