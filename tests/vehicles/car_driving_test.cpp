/*
 * Drives each listed car model through the same checks: standing still, turning, braking, backing
 * into a wall and lapping waypoints on its own. Most tests park and board a car, hold keys while
 * frames run, and keep the worst value seen, because a slide or a lean may be over by the end. The
 * lap test builds a car with no player in it and leaves the steering to its waypoint driver.
 */
#include "support/car_test.h"

namespace vandrel {
namespace {

using enum Config::CarEnum;

class EveryCarTest : public CarTest, public testing::WithParamInterface<Config::CarEnum> {};

TEST_P(EveryCarTest, StandsStillUntilDriven) {
  Board(Park(GetParam(), kLand));
  ASSERT_EQ(Config::PlayerControl, Config::PlayerControlEnum::Car);
  ASSERT_TRUE(car_->CarController->IsEngineRunning());
  const Vec3 start = Where();
  RunFor(10);
  // The engine is running, so this also shows that idling does not make the car creep.
  EXPECT_THAT(Where(), IsNear(start, 0.05f));
}

TEST_P(EveryCarTest, TurnsWithoutRollingOver) {
  Board(Park(GetParam(), kLand));
  Press(Key::W);
  ASSERT_TRUE(RunUntil(15, [&] { return Kmh() > 70; }));
  Release(Key::W);
  const float heading = Heading(car_->Owner().Forward());
  float least_up = 1;
  Press(Key::D);
  for (int i = 0; i < 150; ++i) {
    RunFrames(1);
    least_up = std::min(least_up, car_->Owner().Up().y);
  }
  Release(Key::D);
  // An upward part of 0.85 allows a lean of about 32 degrees, far short of tipping over.
  EXPECT_GT(least_up, 0.85f);
  EXPECT_GT(DeltaAngle(heading, Heading(car_->Owner().Forward())), 60);
  EXPECT_EQ(car_->CarController->WheelsOnGround(), 4);
}

TEST_P(EveryCarTest, FullGasOnFullLockDoesNotSpinIt) {
  Board(Park(GetParam(), kLand));
  Press(Key::W);
  ASSERT_TRUE(RunUntil(15, [&] { return Kmh() > 50; }));
  Press(Key::D);
  float widest_slide = 0;
  for (int i = 0; i < 300; ++i) {
    RunFrames(1);
    const Vec3 velocity = car_->thisRigidbody->Velocity();
    // At walking pace the direction of travel is mostly noise and would give large false slide
    // angles.
    if (Length(velocity) > 3)
      widest_slide = std::max(widest_slide, Angle(velocity, car_->Owner().Forward()));
  }
  EXPECT_LT(widest_slide, 25) << "degrees between its way and its nose";
  EXPECT_GT(car_->Owner().Up().y, 0.85f);
}

TEST_P(EveryCarTest, StopsOnTheBrake) {
  Board(Park(GetParam(), kLand));
  Hold(Key::W, 6);
  const float from = car_->Speed;
  ASSERT_GT(from, 15);
  ASSERT_TRUE(RunUntil(6, [&] {
    Press(Key::S);
    return car_->Speed < 0.5f;
  }));
  // The key is let go as soon as the car has stopped, because holding it longer starts the reverse
  // tested below.
  Release(Key::S);
  const float stopped_in = Distance(Where(), kLand);
  EXPECT_GT(stopped_in, 10);
  Hold(Key::S, 3);
  EXPECT_LT(car_->Speed, -2) << "it reverses once stopped";
}

// Backed into a wall, it stops where its body is seen to meet it, the pickup's bed too.
TEST_P(EveryCarTest, BackedIntoAWallItStopsAtItsTail) {
  const CarDesign& design = DesignOf(GetParam());
  // Finds the rearmost point of the whole car: z grows forwards, so the smallest value among the
  // main body and the extra ones wins.
  float tail = design.Body.At.z + design.Body.Stations.back().Z;
  for (const BodyShape& body : design.Bodies) {
    tail = std::min(tail, body.At.z + body.Stations.back().Z);
  }
  const float wall = kLand.z + tail - 2;  // z of its face
  AddBlock({0, 2, wall - 0.5f}, {8, 2.5f, 1}, DefaultLayer);
  Board(Park(GetParam(), kLand));
  Press(Key::S);
  // The wall's face is 2 m behind the tail, so the measure starts at -2 and passes 0 on contact.
  // The car has to come within 20 cm and may sink in by less than 10.
  float deepest = -2;  // metres that the tail has gone past the face
  for (float t = 0; t < 6; t += Time::kStep) {
    RunFrames(1);
    deepest = std::max(deepest, wall - car_->Owner().PointToWorld({0, 0.3f, tail}).z);
  }
  Release(Key::S);
  EXPECT_GT(deepest, -0.2f) << "it never reached the wall";
  EXPECT_LT(deepest, 0.1f);
}

TEST_P(EveryCarTest, OnItsOwnItLapsItsWaypointsAndStops) {
  Object& root = Make("Racer", [&](Object& each) { BuildRoadCar(each, GetParam()); });
  auto& driver = *root.GetBelow<WaypointDriver>();
  CarController& car = *root.GetBelow<CarController>();
  // Raises the car by the depth of its wheels below its origin, so it starts on the ground instead
  // of in it.
  car.Owner().SetPosition(kLand + kUp * -DesignOf(GetParam()).Ground);
  const auto waypoint = [&](Vec3 at, float heading) {
    return Ref(&Make("Waypoint", [&](Object& object) {
      object.SetPose({kLand + at, AngleAxis(heading, kUp)});
    }));
  };
  // The points form a square with sides of 80 m, driven clockwise and ending where the car began.
  driver.Waypoints = {waypoint({0, 0, 80}, 0), waypoint({80, 0, 80}, 90), waypoint({80, 0, 0}, 180),
                      waypoint({0, 0, 0}, 270)};
  driver.LapsTotal = 2;
  car.StartEngine();
  ASSERT_TRUE(RunUntil(240, [&] { return driver.IsFinished; }));
  EXPECT_EQ(driver.Lap, 2);
  RunFor(5);
  EXPECT_LT(car.SpeedKmh(), 0.5f);
  EXPECT_GT(car.Owner().Up().y, 0.9f);
  EXPECT_LT(Distance(car.Owner().Position(), kLand), 50);
}

INSTANTIATE_TEST_SUITE_P(Car, EveryCarTest,
                         testing::Values(Zubra, Sky, A8, Muscle, RockPickup, Van, Rock, Comet, L12),
                         [](const auto& info) {
                           // Names are cut to four characters, so models in the list must differ
                           // within those and begin with letters or digits.
                           return DesignOf(info.param).Listing.Name.substr(0, 4);
                         });

}  // namespace
}  // namespace vandrel
