/*
 * Tests the computer-driven boat of a race: how it waits at its mooring, steers for a waypoint,
 * laps a course and stops. Rival() builds a racing boat at kSea with a chain of waypoints and a
 * BoatAI. It drives only after both StartMision has been called and canControl has been set, so
 * the tests do the two steps apart or together as they need.
 */
#include "missions/actors/boat_ai.h"

#include "content/vehicles/boats/boat.h"
#include "support/vehicle_test.h"
#include "vehicles/boat/boat_physics.h"

namespace vandrel {
namespace {

/// A rival jet ski on an open sea, facing north.
class BoatAITest : public VehicleTest {
 protected:
  static constexpr Vec3 kSea{6000, 0, 1100};

  BoatAITest() {
    // Opened, as a player's boat leaves it.
    AddBlock({6000, 0, 5000}, {6000, 50, 8000}, WaterLayer).SetTrigger(true);
    Open();
  }

  /// Round the points from the boat's mooring, each facing the way that it is come to.
  BoatAI& Rival(const std::vector<Vec3>& course) {
    Object& root = Make("Rival", [&](Object& each) {
      BoatPhysics& boat = BuildRacingBoat(each, Config::BoatEnum::JetskiSeadoo);
      boat.Owner().SetLocalPosition(kSea);
      Object& waypoints = each.AddChild("Waypoints");
      for (size_t i = 0; i < course.size(); ++i) {
        // The first leg starts at the mooring. In a course of (0, 0, 250) and (250, 0, 250), the
        // first waypoint faces north and the second east.
        const Vec3 from = i > 0 ? course[i - 1] : kZero;
        waypoints.AddChild("Waypoint", kSea + course[i], LookRotation(course[i] - from));
      }
      boat.Owner().Add<BoatAI>().waypointsContainer = waypoints;
    });
    return *root.GetBelow<BoatAI>();
  }
};

TEST_F(BoatAITest, WaitsOnItsMooringUntilStartedAndReleased) {
  BoatAI& rival = Rival({{0, 0, 200}, {200, 0, 200}});
  const BoatPhysics& boat = *rival.carController;
  RunFor(2);
  EXPECT_THAT(boat.Owner().Position(), IsNear(kSea, 0.01f)) << "moored, it does not even float";
  rival.StartMision();
  RunFor(2);
  // Started but not released: canControl is still false, so there is no throttle.
  EXPECT_EQ(boat.thrust, 0);
  EXPECT_LT(boat.Speed, 0.5f);
}

TEST_F(BoatAITest, ATargetSquarelyToTheRightIsFullRudderAtTheTurnThrottle) {
  BoatAI& rival = Rival({{300, 0, 0}, {300, 0, 300}});
  rival.StartMision();
  rival.canControl = true;
  // A single frame, so the boat has hardly turned and the target is still a right angle away.
  RunFrames(1);
  EXPECT_FLOAT_EQ(rival.speedTurn01, 1);
  EXPECT_FLOAT_EQ(rival.speedForward01, rival.MinSpeedAtTurn1);
  EXPECT_FLOAT_EQ(rival.carController->steer, 1);
  EXPECT_FLOAT_EQ(rival.carController->thrust, rival.MinSpeedAtTurn1);
}

TEST_F(BoatAITest, LapsItsCourseAndLetsGoASecondAfterTheLastWaypoint) {
  BoatAI& rival = Rival({{0, 0, 250}, {250, 0, 250}, {250, 0, 0}, {0, 0, 0}});
  rival.StartMision();
  rival.canControl = true;
  const double start = Time::Now();
  ASSERT_TRUE(RunUntil(120, [&] { return rival.isFinnished; }));
  // Four legs of 250 m at 20 m/s take 50 seconds. With 15 allowed for a faster boat, a finish
  // within 35 seconds means that it cut the course.
  EXPECT_GT(Time::Now() - start, 1000 / 20.0 - 15) << "a kilometre, at some 20 m/s";
  EXPECT_EQ(rival.lap, 1);
  // The index goes back to the first waypoint when the lap is counted.
  EXPECT_EQ(rival.currentWaypoint, 0);
  EXPECT_LT(Distance(rival.Owner().Position(), kSea), 60) << "it came back round";
  // Control is still there half a second after the finish and gone at 1.2 seconds, on either side
  // of the one-second delay.
  RunFor(0.5f);
  EXPECT_TRUE(rival.canControl);
  RunFor(0.7f);
  EXPECT_FALSE(rival.canControl);
  EXPECT_EQ(rival.carController->thrust, 0);
}

}  // namespace
}  // namespace vandrel
