/*
 * Brings aeroplanes down on land or sea and checks how they end and whether the game counts it as
 * a loss. A table pairs launch conditions with outcomes, and separate tests cover speed caps,
 * ditching, obstacles, landing gear and abandoned planes. Many checks turn on the sea's collider:
 * it becomes a trigger so that a wreck can sink through it, and must turn solid again afterwards.
 */
#include "support/aeroplane_test.h"
#include "vehicles/effects/explode_all.h"
#include "vehicles/effects/water_splash.h"

namespace vandrel {
namespace {

using enum Config::AircraftEnum;
using testing::HasSubstr;

enum class Outcome { Lands, Alights, BreaksUp, BlowsUp, Sinks };

struct Touchdown {
  const char* Name;
  Config::AircraftEnum Aeroplane;
  bool OnWater;
  float Throttle;
  float Dive;  ///< degrees
  Outcome Expected;
};

void PrintTo(const Touchdown& row, std::ostream* out) { *out << row.Name; }

class TouchdownTest : public AeroplaneTest, public testing::WithParamInterface<Touchdown> {
 protected:
  // The order of the checks matters. Status separates land from water only for an intact plane,
  // and an active splash decides for Sinks before the explosion effect is looked at.
  Outcome WhatHappened() const {
    if (!plane_->IsCrashed) {
      return plane_->Status == Status::Water ? Outcome::Alights : Outcome::Lands;
    }
    if (plane_->WatterSplash->Owner().IsActive()) return Outcome::Sinks;
    return plane_->ExplodeAircraft->BigExplosionEffect->IsActive() ? Outcome::BlowsUp
                                                                   : Outcome::BreaksUp;
  }
};

TEST_P(TouchdownTest, EndsAsSurfaceAndSpeedDecide) {
  const Touchdown& row = GetParam();
  Launch(row.Aeroplane, row.OnWater ? kSea : kLand, 2, row.Throttle, {row.Dive, 0, 0});
  ASSERT_TRUE(ComeDown());
  EXPECT_EQ(WhatHappened(), row.Expected);
  EXPECT_EQ(sea_->IsTrigger(), row.Expected == Outcome::Sinks);

  // The loss and the sinking take time to show, so these checks wait two seconds after touchdown.
  // A floating or landed plane stays above -1 while a sunken one is already below it.
  RunFor(2);
  EXPECT_EQ(Config::Step == StepLost, plane_->IsCrashed);
  EXPECT_EQ(Config::MyVandrel->LostExplication, plane_->IsCrashed ? "Your plane has crashed" : "");
  EXPECT_EQ(Where().y < -1, row.Expected == Outcome::Sinks);
}

// Neighbouring rows change one thing at a time where they can: Gentle and TooFast share a dive of
// 8 degrees and differ only in throttle, 0.8 against 1.
INSTANTIATE_TEST_SUITE_P(
    Aeroplane, TouchdownTest,
    testing::Values(Touchdown{"Gentle", Cesna, false, 0.8f, 8, Outcome::Lands},
                    Touchdown{"TooFast", Cesna, false, 1, 8, Outcome::BlowsUp},
                    Touchdown{"TooSteep", Cesna, false, 0.7f, 35, Outcome::BlowsUp},
                    Touchdown{"WheelsOnWater", Cesna, true, 0, 5, Outcome::Sinks},
                    Touchdown{"FloatsOnWater", CL415, true, 0, 5, Outcome::Alights},
                    Touchdown{"FloatsTooFast", CL415, true, 1, 8, Outcome::Sinks},
                    Touchdown{"FloatsOnLand", CL415, false, 0, 5, Outcome::BreaksUp}),
    testing::PrintToStringParamName());

TEST_F(AeroplaneTest, AMissionsSpeedCapLowersTheLandingLimitToo) {
  Launch(F14, kLand, 6, 1, {8, 0, 0});
  plane_->SetMaxSpeed(60);
  ASSERT_TRUE(ComeDown());
  // The touchdown is slower than 62 and still wrecks the plane, which shows that the limit for
  // landing follows the cap of 60.
  EXPECT_LT(plane_->colisionSpeedFwd, 62);
  EXPECT_TRUE(plane_->IsCrashed);
}

TEST_F(AeroplaneTest, ALandPlaneThatMayDitchDoesSo) {
  Launch(B777, kSea, 3, 0);
  plane_->SetHasWaterLanding();
  ASSERT_TRUE(ComeDown());
  Hold(Key::Space, 6);
  EXPECT_EQ(plane_->Status, Status::Water);
  EXPECT_FALSE(plane_->IsCrashed);
}

TEST_F(AeroplaneTest, OnlyTheMagnetIsHarmlessInFlight) {
  Launch(Cesna, kLand, 100, 1);
  const auto fly_into = [&](const char* tag) {
    Object& thing = AddBlock(Where() + Vec3(0, 20, 30), {40, 40, 1}, DefaultLayer).Owner();
    thing.SetTag(tag);
    // Zeroing the recorded speed first means that a positive value can only come from the new
    // impact, not from the one before.
    plane_->colisionSpeedFwd = 0;
    EXPECT_TRUE(RunUntil(2, [&] { return plane_->colisionSpeedFwd > 0; }));
    thing.DestroyNow();
  };
  plane_->GROUND_SPEED_BEFORECRASH = kInfinity;  // a magnet does not stand still as this one does
  fly_into("Aimant");
  EXPECT_FALSE(plane_->IsCrashed);
  // The infinite limit is still in force here, so the harmless hit and the fatal one differ in the
  // tag alone.
  fly_into("");
  EXPECT_TRUE(plane_->IsCrashed);
}

TEST_F(AeroplaneTest, ASlowBumpIsHarmlessButRollingIntoTheSeaIsNot) {
  Board(Park(Cesna, {2940, 0, 2000}, {0, 90, 0}));
  Collider& wall = AddBlock({2950, 3, 2000}, {1, 3, 30});
  Hold(Key::R, 2.2f);
  // A short push on the throttle is enough: it rolls slowly into the wall 10 m ahead and, once
  // that is gone, rolls on by itself to the shore at x = 3000.
  Hold(Key::W, 0.4f);
  ASSERT_TRUE(RunUntil(20, [&] { return plane_->colisionSpeedFwd > 0; }));
  EXPECT_FALSE(plane_->IsCrashed);

  wall.Owner().Destroy();
  EXPECT_TRUE(RunUntil(30, [&] { return plane_->IsCrashed; }));
  EXPECT_NEAR(Where().x, 3000, 3);
}

TEST_F(AeroplaneTest, GearLeftUpEndsOnTheBelly) {
  Launch(B600, kLand, 25, 0);
  hands_.Tap(Key::G);
  // After 0.6 s the leg is caught between its two end positions, which proves that the gear swings
  // rather than jumps.
  RunFor(0.6f);
  const Object& leg = *plane_->allDestructibleGears.at(1);
  EXPECT_THAT(Angle(leg.Up(), plane_->Owner().Up()),
              testing::AllOf(testing::Gt(5), testing::Lt(60)))
      << "it should be on its way up";
  ASSERT_TRUE(ComeDown());
  EXPECT_TRUE(plane_->IsCrashed);
  EXPECT_THAT(Config::MyVandrel->LostExplication, HasSubstr("Landing Gears ON"));
}

TEST_F(AeroplaneTest, GearRaisedOnTheGroundMustComeDownAgainAtOnce) {
  Board(Park(G100, kLand));
  hands_.Tap(Key::G);
  // Up for 1.2 s and then lowered again, the gear still saves the plane. The second time it is
  // left to rise for 1.6 s, and the plane goes down on its belly.
  RunFor(1.2f);
  hands_.Tap(Key::G);
  RunFor(3);
  ASSERT_FALSE(plane_->IsCrashed);

  hands_.Tap(Key::G);
  RunFor(1.6f);
  EXPECT_TRUE(plane_->IsCrashed);
  EXPECT_THAT(Config::MyVandrel->LostExplication, HasSubstr("Landing Gears ON"));
}

TEST_F(AeroplaneTest, AnAbandonedAeroplaneSinksWithoutALossAndTheSeaClosesAgain) {
  Launch(Cesna, kSea, 400, 1);
  RunFor(0.2f);
  Config::MyManageDialog->OnCLickJumpOutCar();
  RunFor(1);
  hands_.Tap(Key::Space);  // the canopy
  ASSERT_TRUE(ComeDown());
  EXPECT_TRUE(sea_->IsTrigger());
  RunFor(1.6f);
  EXPECT_FALSE(sea_->IsTrigger());
  // Nobody was aboard when it hit the water, so the game goes on although the plane sank.
  EXPECT_EQ(Config::Step, StepPlaying);
}

TEST_F(AeroplaneTest, TheSeaClosesWhenASunkenWreckIsRemoved) {
  Launch(Cesna, kSea, 1, 0);
  ASSERT_TRUE(ComeDown());
  ASSERT_TRUE(sea_->IsTrigger());
  plane_->Owner().Parent()->DestroyNow();
  // No frame runs between the removal and this check, so the sea has to close as part of the
  // destruction itself.
  EXPECT_FALSE(sea_->IsTrigger());
}

}  // namespace
}  // namespace vandrel
