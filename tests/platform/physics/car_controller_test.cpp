/*
 * Drives a simulated car over flat ground, a slope and into a wall, and checks its engine, speed
 * limits, sound, damage reports and waypoint driver. Car builds the vehicle and returns it with
 * the engine already running. Tests then set its public fields as a player or script would, run
 * time on, and read speed or position. The driver test adds a component that steers the same car
 * until its laps are done.
 */
#include "platform/car_controller.h"

#include "platform/physics/physics_test.h"

namespace vandrel {
namespace {

class CarControllerTest : public PhysicsTest {
 protected:
  /// 1.2 tonnes on four wheels, facing +z at `position`, with its engine running.
  CarController& Car(Vec3 position = kZero) {
    RigidBody& body = Crate(position + kUp * 0.8f, {1.7f, 0.6f, 4});
    body.SetMass(1200);
    body.Drag = 0.05f;
    body.SetCenterOfMass({0, -0.3f, 0});
    auto& car = body.Owner().Add<CarController>();
    for (const Vec2 at :
         {Vec2(-0.8f, 1.3f), Vec2(0.8f, 1.3f), Vec2(-0.8f, -1.3f), Vec2(0.8f, -1.3f)}) {
      // Relative to the body's centre this is -0.35, so the mount sits 0.45 above the ground. The
      // 0.1 is half of the suspension travel set below.
      Object& mount = body.Owner().AddChild("wheel", {at.x, 0.35f + 0.1f - 0.8f, at.y});
      auto& wheel = mount.Add<WheelCollider>();
      wheel.SuspensionDistance = 0.2f;
      car.Wheels.push_back(
          {.Collider = wheel, .Steers = at.y > 0, .Driven = true, .Rear = at.y < 0});
    }
    car.StartEngine();
    // The engine needs a second to start, so a shorter wait would return a car that is not yet
    // running.
    RunFor(1.1f);
    return car;
  }

  static Object& Waypoint(Vec3 at, float heading) {
    Object& waypoint = Place("waypoint", at);
    waypoint.SetRotation(AngleAxis(heading, kUp));
    return waypoint;
  }

  static float Kmh(const CarController& car) { return car.SpeedKmh(); }
};

TEST_F(CarControllerTest, TheEngineStartsASecondLaterUnlessKilledMeanwhile) {
  Floor();
  CarController& car = Car();
  EXPECT_TRUE(car.IsEngineRunning());
  car.KillEngine();
  car.StartEngine();
  RunFor(0.5f);
  // This kill comes while the start is still pending and must cancel it. Otherwise the engine
  // would be running after the next second.
  car.KillEngine();
  RunFor(1);
  EXPECT_FALSE(car.IsEngineRunning());
  EXPECT_EQ(car.fuel(), 0);
  car.StartEngine();
  RunFor(0.9f);
  EXPECT_FALSE(car.IsEngineRunning());
  RunFor(0.2f);
  EXPECT_TRUE(car.IsEngineRunning());
}

TEST_F(CarControllerTest, ALeftCarHoldsOnASlopeWithTheEngineOnOrOff) {
  Terrain([](float, float z) { return 0.12f * z; });
  CarController& car = Car({0, 1, 0});
  // The suspension needs time to settle before the position is taken as the reference for
  // creeping.
  RunFor(2);
  const Vec3 parked = car.Owner().Position();
  RunFor(10);
  EXPECT_THAT(car.Owner().Position(), IsNear(parked, 0.05f));
  car.KillEngine();
  RunFor(10);
  EXPECT_THAT(car.Owner().Position(), IsNear(parked, 0.05f));
}

TEST_F(CarControllerTest, TheRestrictorCapsTheSpeedAndTheBoostOutrunsTheGearing) {
  Floor();
  CarController& car = Car();
  car.gas = 1;
  car.maximumBrideSpeedCurrent = 80;
  RunFor(20);
  EXPECT_NEAR(Kmh(car), 80, 0.5f);

  // Raising the restrictor far out of reach leaves topSpeed as the limit, so the boost is measured
  // against the gearing alone.
  car.maximumBrideSpeedCurrent = 400;
  car.topSpeed = 120;
  RunFor(30);
  const float geared = Kmh(car);
  EXPECT_NEAR(geared, 120, 3);
  car.boost = 2.5f;
  RunFor(30);
  EXPECT_GT(Kmh(car), geared + 20);
}

TEST_F(CarControllerTest, AtTheRestrictorTheEngineNoteHoldsWithASlightWaver) {
  Floor();
  CarController& car = Car();
  car.EngineSound = car.Owner().Add<AudioSource>();
  car.maximumBrideSpeedCurrent = 60;
  car.gas = 1;
  RunFor(15);
  const float held = car.lastStablePitch;
  float low = kInfinity, high = 0;
  // 400 frames are eight seconds at 50 a second, long enough for the waver to show both of its
  // extremes.
  for (int i = 0; i < 400; ++i) {
    RunFrames(1);
    low = std::min(low, car.EngineSound->Pitch);
    high = std::max(high, car.EngineSound->Pitch);
  }
  EXPECT_EQ(car.lastStablePitch, held);
  EXPECT_NEAR(high, held + 0.07f, 0.005f);
  EXPECT_NEAR(low, held - 0.07f, 0.005f);

  car.gas = 0;
  RunFor(3);
  // 0.1 lies below the waver's lowest point of 0.07 under the held pitch, so the waver alone
  // cannot pass this.
  EXPECT_LT(car.EngineSound->Pitch, held - 0.1f) << "it follows the revs again";
}

TEST_F(CarControllerTest, HeldFalseItStopsAndStays) {
  Floor();
  CarController& car = Car();
  car.gas = 1;
  RunFor(5);
  // The gas stays at 1, so the car has to stop against the driver's wish.
  car.DriveEnabled = false;
  RunFor(5);
  EXPECT_LT(Kmh(car), 0.5f);
}

class Reporter : public Component, public CarDamageReport {
 public:
  int Hits = 0;
  void NewCarDamage() override { ++Hits; }
};

TEST_F(CarControllerTest, HardHitsAreReportedAndSoftOnesNot) {
  Floor();
  Box("wall", {0, 1, 30}, {20, 2, 1});
  auto& report = Place("report", kZero).Add<Reporter>();
  CarController& car = Car();
  car.carPhysics = report;
  // The nose starts at z = 26 and the wall's face is at 29.5, so 3.5 m at low gas gives a soft
  // touch. The second run has 27.5 m at full gas.
  car.Owner().SetPosition({0, 0.8f, 24});
  car.gas = 0.3f;
  RunFor(6);
  EXPECT_EQ(report.Hits, 0) << "at " << Kmh(car);

  car.Owner().SetPosition({0, 0.8f, 0});
  car.gas = 1;
  RunFor(6);
  // The car goes on pushing against the wall for the rest of the run, and that must not count as
  // more hits.
  EXPECT_EQ(report.Hits, 1);
}

TEST_F(CarControllerTest, TheDriverLapsItsWaypointsAndThenStops) {
  Floor();
  CarController& car = Car();
  auto& driver = car.Owner().Add<WaypointDriver>();
  driver.LapsTotal = 2;
  driver.CruiseSpeed = 80;
  driver.Waypoints = {Waypoint({0, 0, 60}, 0), Waypoint({60, 0, 60}, 90), Waypoint({60, 0, 0}, 180),
                      Waypoint({0, 0, 0}, 270)};
  int passed = 0;
  // The loop gives up after 120 simulated seconds, so a driver that gets lost fails the test and
  // does not hang it.
  for (int frame = 0, last = 0; frame < 50 * 120 && !driver.IsFinished; ++frame) {
    RunFrames(1);
    if (driver.CurrentWaypoint != last) ++passed;
    last = driver.CurrentWaypoint;
  }
  ASSERT_TRUE(driver.IsFinished);
  EXPECT_EQ(driver.Lap, 2);
  // Four waypoints in each of two laps make eight changes, and the last one wraps the index back
  // to 0.
  EXPECT_EQ(passed, 8);
  EXPECT_EQ(driver.CurrentWaypoint, 0);
  EXPECT_FALSE(car.DriveEnabled);
  RunFor(4);
  EXPECT_LT(Kmh(car), 0.5f);
  EXPECT_LT(Length(Vec2(car.Owner().Position().x, car.Owner().Position().z)), 40);
}

}  // namespace
}  // namespace vandrel
