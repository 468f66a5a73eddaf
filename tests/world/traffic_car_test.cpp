/*
 * Tests a traffic car in its two modes: far off it is a kinematic body with a cheap model moved by
 * simple rules, and near by it is a real body on wheel colliders. The fixture lays flat ground and
 * one straight lane, then builds a car from parts and places it there. Tests either let frames run
 * or feed OnAIUpdate and then UpdateCarTraffic by hand, in that order, because the first supplies
 * the steering and brake that the second acts on. Crashes and range changes switch the mode, and
 * re-enabling the car resets it.
 */
#include "core/cos_sin_fast.h"
#include "core/layers.h"
#include "support/scene_test.h"
#include "world/ts_simple_car.h"

namespace vandrel {
namespace {

/// A traffic car on a straight lane along +z, over flat ground, and a spawner that keeps it
/// round the origin.
class TrafficCar : public SceneTest {
 protected:
  TrafficCar() {
    CosSinFast::InitTab();
    Make("Ground", [](Object& ground) {
      ground.SetLayer(GroundLayer);
      auto& box = ground.Add<BoxCollider>();
      box.Size = {400, 2, 400};
      // The box is 2 high and centred at -1, so the ground's surface lies at y = 0 and a car's
      // height can be read directly.
      box.Center.y = -1;
    });
  }

  static std::shared_ptr<const TrafficLanes> Straight(float speed_limit = 50) {
    // The lane runs from z = -150 to 150, so a distance `along` it lies at z = along - 150: 150 is
    // the origin and 20 is z = -130.
    return std::make_shared<const TrafficLanes>(
        std::vector{TrafficLane{.Points = {{0, 0, -150}, {0, 0, 150}}, .SpeedLimit = speed_limit}});
  }

  /// Builds a car with the parts that content gives one, and no spawner.
  static void BuildCar(Object& root) {
    root.SetTag(kTrafficCarTag);
    root.Add<RigidBody>().SetMass(1200);
    auto& box = root.Add<BoxCollider>();
    box.Size = {1.8f, 1.1f, 4.5f};
    // Half of 1.1 below 0.95 leaves the body's underside 0.4 m above the ground, clear for the
    // wheels.
    box.Center.y = 0.95f;
    root.Add<TrafficNavigation>();
    root.Add<TrafficAI>();
    root.Add<AudioSource>();
    auto& car = root.Add<TSSimpleCar>();
    car.carCanCrash = true;
    car.RealCar = root.AddChild("RealCar");
    car.ImposterCar = root.AddChild("ImposterCar");
    for (const float z : {1.35f, -1.35f}) {
      for (const float x : {-0.75f, 0.75f}) {
        auto& wheel = car.RealCar->AddChild("Wheel", {x, 0.45f, z}).Add<WheelCollider>();
        (z > 0 ? car.FrontWheels : car.BackWheels).emplace_back(wheel);
      }
    }
    car.CoM = root.AddChild("CoM", {0, 0.5f, 0.1f});
    Object& smoke = root.AddChild("Smoke");
    car.crashedSmokes = smoke.Add<ParticleSystem>();
    // A real clip of one second, so that IsPlaying has something to report after a crash.
    smoke.Add<AudioSource>().Clip =
        AudioClip(1, [] { return std::vector<float>(AudioClip::SamplesIn(1), 0.1f); });
  }

  /// A car alone on the lane, `along` metres from its start.
  TSSimpleCar& LoneCar(float along = 150, float speed_limit = 50) {
    Object& car = Make("Car", [&](Object& root) {
      BuildCar(root);
      auto& nav = *root.Get<TrafficNavigation>();
      nav.Lanes = Straight(speed_limit);
      // The lane position and the object's own position are set together, so that the car does not
      // start away from where its navigation believes it is.
      nav.Place(0, along);
      root.SetPosition(nav.Lanes->PointAt(0, along));
    });
    RunFrames(1);
    return *car.Get<TSSimpleCar>();
  }

  /// A body that sets off along +x towards a car standing on the lane, `along` from its start.
  static Object& Throw(int layer, const std::string& tag, float speed, float along = 150) {
    return Make("Thrown", [&](Object& ball) {
      ball.SetLayer(layer);
      ball.SetTag(tag);
      ball.SetPosition({-4, 1, along - 150});
      ball.Add<SphereCollider>().Radius = 0.5f;
      auto& body = ball.Add<RigidBody>();
      body.SetMass(800);
      body.SetUseGravity(false);
      body.SetVelocity(kRight * speed);
    });
  }

  static bool SmokeIsOn(const TSSimpleCar& car) { return car.crashedSmokes->Owner().IsActive(); }
};

TEST_F(TrafficCar, EveryCarBeginsFarOffWithItsCheapModelAndHalfItsSpeed) {
  TSSimpleCar& car = LoneCar();
  EXPECT_TRUE(car.superSimplePhysics);
  EXPECT_TRUE(car.Owner().Get<RigidBody>()->IsKinematic());
  EXPECT_FALSE(car.RealCar->IsActive());
  EXPECT_TRUE(car.ImposterCar->IsActive());
  EXPECT_FALSE(SmokeIsOn(car));
  EXPECT_EQ(car.EngineTorque, 1500);
  EXPECT_FLOAT_EQ(car.accXZ_imposter, 5);
  EXPECT_FLOAT_EQ(car.turnSpeed_imposter, 150);
  // The centre of mass is the place of the CoM child, not one worked out from the collider.
  EXPECT_THAT(car.Owner().Get<RigidBody>()->CenterOfMass(), IsNear(Vec3(0, 0.5f, 0.1f), 1e-4f));
}

TEST_F(TrafficCar, OnlyAFastLaneRaisesTheCap) {
  // 600 is above the threshold and multiplies the cap of 13 by 1.53, giving 19.89; 500 is not yet
  // enough.
  EXPECT_FLOAT_EQ(LoneCar(150, 600).currentMaxSpeed, 13 * 1.53f);
  EXPECT_FLOAT_EQ(LoneCar(150, 500).currentMaxSpeed, 13);
  TSSimpleCar& car = LoneCar(150, 500);
  // Switching the car off and on starts it afresh at half its cap, 6.5, and drops the speed gained
  // meanwhile.
  car.Owner().SetActive(false);
  car.Owner().SetActive(true);
  EXPECT_FLOAT_EQ(car.vitesseXZ_imposter, 6.5f);
}

TEST_F(TrafficCar, AFarCarSlowsForItsTurnsAndStopsForItsBrake) {
  TSSimpleCar& car = LoneCar();
  // Steering and brake go in through the AI call, and one update then turns them into the speed
  // the car aims for.
  const auto goal = [&](float steering, float brake) {
    car.OnAIUpdate(steering, brake, 1, false);
    car.UpdateCarTraffic(Time::kStep);
    return car.goalVitesseXZ_imposter;
  };
  EXPECT_FLOAT_EQ(goal(0, 0), 13);
  // Steering of 0.5 leaves 20 % of 13, or 2.6 m/s, and 0.3 to either side leaves 40 %, or 5.2.
  // Even a light brake or a pause brings the goal to 0.
  EXPECT_FLOAT_EQ(goal(0.5f, 0), 0.2f * 13);
  EXPECT_FLOAT_EQ(goal(-0.3f, 0), 0.4f * 13);
  EXPECT_FLOAT_EQ(goal(0, 0.1f), 0);
  car.SetPause(true, false);
  EXPECT_FLOAT_EQ(goal(0, 0), 0);
}

TEST_F(TrafficCar, AFarCarGathersSpeedSlowlyAndLosesItTwiceAsFast) {
  TSSimpleCar& car = LoneCar();
  car.vitesseXZ_imposter = 6;
  car.OnAIUpdate(0, 0, 1, false);
  car.UpdateCarTraffic(0.1f);
  // Speeding up at 5 m/s² adds 0.5 in 0.1 s; braking at 10 then takes 1 off, from 6.5 to 5.5.
  EXPECT_FLOAT_EQ(car.vitesseXZ_imposter, 6.5f);
  car.OnAIUpdate(0, 1, 0, false);
  car.UpdateCarTraffic(0.1f);
  EXPECT_FLOAT_EQ(car.vitesseXZ_imposter, 5.5f);
}

TEST_F(TrafficCar, AFarCarProbesFirstAtOnceThenEveryFifteenHundredths) {
  TSSimpleCar& car = LoneCar();
  // With the counter already at its limit, the very next update has to probe.
  car.countRefreshTime = car.RefreshTime;  // as for the car of id 0
  car.groundHit.reset();
  car.UpdateCarTraffic(Time::kStep);
  ASSERT_TRUE(car.groundHit);
  int probes = 0;
  for (int step = 0; step < 15; ++step) {  // 0.3 s
    // Cleared before each step, so a hit found afterwards can only come from a probe made in that
    // step.
    car.groundHit.reset();
    car.UpdateCarTraffic(Time::kStep);
    probes += car.groundHit ? 1 : 0;
  }
  EXPECT_EQ(probes, 2);
}

TEST_F(TrafficCar, AFarCarRidesOnTheGroundAlongItsLaneAndTakesItsSlope) {
  TSSimpleCar& car = LoneCar(20);
  // Starts 0.6 m too high and rolled by 8 degrees, so the checks show that the car settles and
  // levels itself.
  car.Owner().SetPosition(car.Owner().Position() + kUp * 0.6f);
  car.Owner().SetEuler({0, 0, 8});
  RunFor(10);
  const Vec3 at = car.Owner().Position();
  EXPECT_NEAR(at.y, 0, 0.1f);
  EXPECT_NEAR(at.x, 0, 0.5f);
  EXPECT_GT(at.z, -130 + 60);
  EXPECT_NEAR(Angle(car.Owner().Up(), kUp), 0, 1);
}

// With no ground below, a far car sinks at 40 m/s and keeps its attitude, for there is no slope
// to turn it to.
TEST_F(TrafficCar, ARealCarDrivesItsLaneOnItsWheels) {
  TSSimpleCar& car = LoneCar(20);
  // Called directly to stand in for a player coming near, which hands the car over to its wheels.
  car.Owner().Get<TrafficAI>()->CloserRangeCallback();
  ASSERT_FALSE(car.superSimplePhysics);
  float widest = 0;
  for (int second = 0; second < 12; ++second) {
    RunFor(1);
    widest = std::max(widest, std::abs(car.Owner().Position().x));
  }
  EXPECT_LT(widest, 0.5f);
  // 80 m in 12 s is an average of about 6.7 m/s, which leaves time for the start from the handover
  // speed.
  EXPECT_GT(car.Owner().Position().z, -130 + 80);
  EXPECT_GT(car.mySpeed, 8);
  EXPECT_LE(car.mySpeed, car.MaxSpeed + 0.5f);
  EXPECT_NEAR(car.Owner().Position().y, 0, 0.3f);
}

TEST_F(TrafficCar, AFarCarWithNothingUnderItIsNotAligned) {
  TSSimpleCar& car = LoneCar();
  car.Owner().SetPosition({0, 50, 0});
  car.Owner().SetEuler({0, 0, 20});
  car.countRefreshTime = car.RefreshTime;
  car.UpdateCarTraffic(Time::kStep);
  EXPECT_FALSE(car.groundHit);
  // A probe that finds nothing reports a distance of 5 and the car sinks at 40 m/s, while its roll
  // of 20 degrees stays untouched.
  EXPECT_EQ(car.groundDistance, 5);
  EXPECT_FLOAT_EQ(car.currentSpeed_imposter.y, -40);
  for (int step = 0; step < 10; ++step) car.UpdateCarTraffic(Time::kStep);
  EXPECT_NEAR(car.Owner().Euler().z, 20, 0.01f);
}

TEST_F(TrafficCar, TheRealCarDragsItselfBackFromHardAccelerationAndWithSpeed) {
  TSSimpleCar& car = LoneCar();
  car.MakeItReal(true);
  RigidBody& body = *car.Owner().Get<RigidBody>();
  // Gravity and drag are taken out so that the drag read later is the car's own doing.
  body.SetUseGravity(false);
  body.Drag = 0;
  car.lastSpeed = 0;
  for (int step = 0; step < 50; ++step) {
    // Each step adds 0.12 m/s, a steady 6 m/s² as seen against lastSpeed, which therefore has to
    // start at 0.
    body.SetVelocity(kForward * (6 * Time::kStep * static_cast<float>(step + 1)));
    car.UpdateCarTraffic(Time::kStep);
  }
  EXPECT_NEAR(body.Drag, 5, 0.01f);

  body.Drag = 0;
  body.SetVelocity(kForward * 25.0f);
  // Equal to the current speed, so the acceleration is zero and only the part of the drag that
  // depends on speed remains.
  car.lastSpeed = 25;
  car.UpdateCarTraffic(Time::kStep);
  EXPECT_FLOAT_EQ(body.Drag, 0.2f);
}

TEST_F(TrafficCar, TheEnginesPitchFollowsTheSpeed) {
  TSSimpleCar& car = LoneCar();
  AudioSource& engine = *car.Owner().Get<AudioSource>();
  car.MakeItReal(true);
  RigidBody& body = *car.Owner().Get<RigidBody>();
  // The pitch rises by 1 from standstill to 13 m/s. The same slope would give 2.25 at 19.5, so the
  // last row shows the upper limit of 2.
  for (const auto& [speed, pitch] : {std::pair{0.0f, 0.75f}, {13.0f, 1.75f}, {19.5f, 2.0f}}) {
    body.SetVelocity(kForward * speed);
    car.UpdateCarTraffic(Time::kStep);
    EXPECT_FLOAT_EQ(engine.Pitch, pitch) << speed;
  }
}

TEST_F(TrafficCar, ItDrivesItsWheelsOnlyInRealModeAndBelowItsCap) {
  TSSimpleCar& car = LoneCar();
  car.OnAIUpdate(0.5f, 0, 1, false);
  EXPECT_EQ(car.BackWheels[0]->MotorTorque(), 0);  // far off, the wheels are not used
  car.MakeItReal(true);
  car.OnAIUpdate(0.5f, 0.25f, 1, false);
  // Half steering gives 22.5 degrees, so full lock is 45; a quarter brake gives 100, a quarter of
  // 400.
  EXPECT_FLOAT_EQ(car.FrontWheels[0]->SteerAngle, 22.5f);
  EXPECT_FLOAT_EQ(car.FrontWheels[1]->BrakeTorque(), 100);
  EXPECT_FLOAT_EQ(car.BackWheels[0]->MotorTorque(), 1500);
  // Above the cap of 13 the motor torque is cut even though the AI still asks for full throttle.
  car.mySpeed = 14;
  car.OnAIUpdate(0, 0, 1, false);
  EXPECT_EQ(car.BackWheels[1]->MotorTorque(), 0);
  float reported = 0;
  car.UpdateCarSpeed(reported);
  EXPECT_FLOAT_EQ(reported, 14 / 1.5f);
}

TEST_F(TrafficCar, APlayersHardHitCrashesAFarCarAndMakesItReal) {
  TSSimpleCar& car = LoneCar(150);
  Throw(PlayerVehicleLayer, "", 12);
  // The ball has about 2.6 m to cover at 12 m/s, so it strikes after some 0.2 s and the one-second
  // crash sound is still playing when it is checked.
  RunFor(1);
  EXPECT_TRUE(car.crashed);
  EXPECT_TRUE(car.Owner().Get<TrafficAI>()->Crashed);
  EXPECT_FALSE(car.superSimplePhysics);
  EXPECT_TRUE(SmokeIsOn(car));
  EXPECT_TRUE(car.crashedSmokes->IsPlaying());
  EXPECT_TRUE(car.crashedSmokes->Owner().Get<AudioSource>()->IsPlaying());

  car.OnFarRange();  // a wreck stays where it is
  EXPECT_FALSE(car.superSimplePhysics);
  // Once crashed, the car ignores the AI's steering and throttle and holds full brake, though the
  // brake passed here is 0.
  car.OnAIUpdate(1, 0, 1, false);
  EXPECT_EQ(car.FrontWheels[0]->SteerAngle, 0);
  EXPECT_EQ(car.BackWheels[0]->MotorTorque(), 0);
  EXPECT_EQ(car.BackWheels[0]->BrakeTorque(), car.brakeTorque);
}

TEST_F(TrafficCar, ASofterHitCrashesItOnlyFromAnotherTrafficCar) {
  struct Hit {
    int Layer;
    const char* Tag;
    float Speed;
    bool Crashes;
  };
  // The layer and tag pick the threshold. A player's vehicle fails to crash the car at 8 and
  // another traffic car does so at 5 but not at 3, while an untagged body on the default layer has
  // no effect even at 12.
  for (const Hit hit : {Hit{PlayerVehicleLayer, "", 8, false},
                        {PlayerCharacterLayer, "", 12, true},
                        {DefaultLayer, kTrafficCarTag, 5, true},
                        {DefaultLayer, kTrafficCarTag, 3, false},
                        {DefaultLayer, "", 12, false}}) {
    TSSimpleCar& car = LoneCar(150);
    car.SetPause(true, false);  // it stands to be hit
    // A pause only brings the goal to 0; clearing the speed as well keeps the car from rolling out
    // of the thrown body's path.
    car.vitesseXZ_imposter = 0;
    Object& thrown = Throw(hit.Layer, hit.Tag, hit.Speed);
    RunFor(1.5f);
    EXPECT_EQ(car.crashed, hit.Crashes) << hit.Layer << " " << hit.Tag << " " << hit.Speed;
    // Both bodies go before the next row, whose car is placed at the same spot.
    car.Owner().DestroyNow();
    thrown.DestroyNow();
  }
}

TEST_F(TrafficCar, ASecondCrashPlaysNoSoundAndANewEnableMendsTheCar) {
  TSSimpleCar& car = LoneCar();
  car.GoingCrash();
  AudioSource& crunch = *car.crashedSmokes->Owner().Get<AudioSource>();
  // Silenced by hand, so that a second crash which started the sound again would be noticed.
  crunch.Stop();
  car.GoingCrash();
  EXPECT_FALSE(crunch.IsPlaying());

  car.Owner().SetActive(false);
  car.Owner().SetActive(true);
  EXPECT_FALSE(car.crashed);
  EXPECT_FALSE(car.Owner().Get<TrafficAI>()->Crashed);
  EXPECT_FALSE(SmokeIsOn(car));
  EXPECT_TRUE(car.superSimplePhysics);
}

TEST_F(TrafficCar, ComingNearMakesItRealAndGoingAwayMakesItCheapAgain) {
  TSSimpleCar& car = LoneCar();
  car.vitesseXZ_imposter = 10;
  // One frame turns the speed just set into the velocity vector that the handover is compared
  // with.
  RunFrames(1);
  const Vec3 velocity = car.currentSpeed_imposter;
  car.Owner().Get<TrafficAI>()->CloserRangeCallback();
  EXPECT_FALSE(car.superSimplePhysics);
  EXPECT_TRUE(car.RealCar->IsActive());
  EXPECT_FALSE(car.ImposterCar->IsActive());
  EXPECT_FALSE(car.Owner().Get<RigidBody>()->IsKinematic());
  // The rigid body takes over the far car's velocity, so the change of mode causes no jolt; going
  // back, the simple speed is taken from the body's 7 m/s.
  EXPECT_THAT(car.Owner().Get<RigidBody>()->Velocity(), IsNear(velocity, 1e-3f));

  car.Owner().Get<RigidBody>()->SetVelocity(kForward * 7.0f);
  car.Owner().Get<TrafficAI>()->FarRangeCallback();
  EXPECT_TRUE(car.superSimplePhysics);
  EXPECT_FLOAT_EQ(car.vitesseXZ_imposter, 7);
}

}  // namespace
}  // namespace vandrel
