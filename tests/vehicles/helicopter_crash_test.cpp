/*
 * Brings helicopters down on land and sea, into obstacles and without a pilot, and checks how each
 * flight ends. Tables of rows feed parameterised tests that launch the craft, set its velocity or
 * hold a key, and wait for contact. Mission results are read only after the simulation has run on
 * for a further two seconds or more. The sea's trigger flag is state shared with the wreck: it
 * opens when a helicopter sinks and must close again once the wreck is parked or destroyed.
 */
#include "support/helicopter_test.h"
#include "vehicles/effects/explode_all.h"
#include "vehicles/effects/water_splash.h"

namespace vandrel {
namespace {

using enum Config::HeliEnum;

enum class Outcome { Lands, Crashes, Sinks };

// The checks all derive from Expected, so a new row needs no new assertions. Sinks also counts as
// crashed, because IsCrashed is compared with "not Lands".
struct Touchdown {
  const char* Name;
  bool OnWater;
  float Sink;  ///< m/s
  Outcome Expected;
};

// GoogleTest finds this overload by argument-dependent lookup, and PrintToStringParamName builds
// the test's name from it. Row names must therefore be unique and hold only letters, digits and
// underscores.
void PrintTo(const Touchdown& row, std::ostream* out) { *out << row.Name; }

class HeliTouchdownTest : public HelicopterTest, public testing::WithParamInterface<Touchdown> {};

TEST_P(HeliTouchdownTest, EndsAsSurfaceAndSinkRateDecide) {
  const Touchdown& row = GetParam();
  Launch(Ecureuil, row.OnWater ? kSea : kLand, 30);
  heli_->thisRigidbody->SetVelocity(-kUp * row.Sink);
  ASSERT_TRUE(ComeDown());
  EXPECT_EQ(heli_->IsCrashed, row.Expected != Outcome::Lands);
  EXPECT_EQ(sea_->IsTrigger(), row.Expected == Outcome::Sinks);
  EXPECT_EQ(heli_->WatterSplash->Owner().IsActive(), row.Expected == Outcome::Sinks);

  RunFor(2);
  // Compares two truth values, so the landing row also proves that no loss was declared.
  EXPECT_EQ(Config::Step == StepLost, heli_->IsCrashed);
  const char* explanation = row.Expected == Outcome::Sinks ? "Your helicopter has crashed in water"
                            : row.Expected == Outcome::Crashes ? "Your helicopter has crashed"
                                                               : "";
  EXPECT_EQ(Config::MyVandrel->LostExplication, explanation);
  EXPECT_EQ(Where().y < -1, row.Expected == Outcome::Sinks);
}

INSTANTIATE_TEST_SUITE_P(Helicopter, HeliTouchdownTest,
                         testing::Values(Touchdown{"Soft", false, 6, Outcome::Lands},
                                         Touchdown{"Hard", false, 18, Outcome::Crashes},
                                         Touchdown{"OnWater", true, 4, Outcome::Sinks}),
                         testing::PrintToStringParamName());

struct Obstacle {
  const char* Name;
  const char* Tag;
  bool Trigger;
  float Speed;  ///< m/s, straight at it
  bool Crashes;
};

void PrintTo(const Obstacle& row, std::ostream* out) { *out << row.Name; }

class HeliObstacleTest : public HelicopterTest, public testing::WithParamInterface<Obstacle> {};

TEST_P(HeliObstacleTest, OnlySpeedOrFireCrashesIt) {
  const Obstacle& row = GetParam();
  Launch(Ecureuil, kLand, 100);
  // The obstacle is centred 10 m ahead along +z, the way the craft is sent.
  BoxCollider& thing = AddBlock(Where() + Vec3(0, 30, 10), {60, 60, 2}, DefaultLayer);
  thing.Owner().SetTag(row.Tag);
  thing.SetTrigger(row.Trigger);
  heli_->thisRigidbody->SetVelocity(kForward * row.Speed);

  Press(Key::Up);
  // Blade contact ends the wait as well as a crash. The assertion on the result keeps a row that
  // expects no crash from passing merely because nothing was reached within 8 s.
  const bool touched = RunUntil(8, [&] { return heli_->IsCrashed || heli_->IsPaleContact; });
  Release(Key::Up);
  ASSERT_TRUE(touched);
  EXPECT_EQ(heli_->IsCrashed, row.Crashes);
  if (row.Crashes) {
    RunFor(2);
    EXPECT_EQ(Config::MyVandrel->LostExplication, "Your helicopter has crashed");
    EXPECT_EQ(Config::Step, StepLost);
  }
  EXPECT_EQ(thing.Owner().IsActive(), !row.Trigger) << "a fire is put out";
}

// The first two rows differ only in speed, 2 against 45 m/s. The third keeps 45 but changes the
// tag, and the fire must crash the craft even at 2.
INSTANTIATE_TEST_SUITE_P(Helicopter, HeliObstacleTest,
                         testing::Values(Obstacle{"BladesScrapeAWall", "", false, 2, false},
                                         Obstacle{"IntoAWallAtSpeed", "", false, 45, true},
                                         Obstacle{"IntoTheMagnetsLoad", "Aimant", false, 45, false},
                                         Obstacle{"IntoAFire", "Fire", true, 2, true}),
                         testing::PrintToStringParamName());

class AbandonedTest : public HelicopterTest, public testing::WithParamInterface<bool> {};

TEST_P(AbandonedTest, AHelicopterLeftInTheAirCrashesWithoutALoss) {
  const bool over_sea = GetParam();
  Launch(Ecureuil, over_sea ? kSea : kLand, 300);
  Hold(Key::Up, 2);
  Config::MyManageDialog->OnCLickJumpOutCar();
  RunFor(1);
  ASSERT_TRUE(heli_->IsJumpingOut);
  hands_.Tap(Key::Space);  // the canopy
  ASSERT_TRUE(RunUntil(60, [&] { return heli_->IsCrashed; }));
  EXPECT_EQ(sea_->IsTrigger(), over_sea);

  // Longer than the 2 s after which the other tests already see a loss, so a late one would show
  // in the checks on Step and LostExplication.
  RunFor(2.6f);
  EXPECT_FALSE(sea_->IsTrigger()) << "the wreck is parked, and the sea closes again";
  EXPECT_FALSE(heli_->IsEnabled());
  EXPECT_EQ(Config::Step, StepPlaying);
  EXPECT_EQ(Config::MyVandrel->LostExplication, "");
}

INSTANTIATE_TEST_SUITE_P(Helicopter, AbandonedTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "OverSea" : "OverLand"; });

TEST_F(HelicopterTest, TheSeaClosesWhenASunkenWreckIsRemoved) {
  Launch(Ecureuil, kSea, 30);
  ASSERT_TRUE(ComeDown());
  ASSERT_TRUE(sea_->IsTrigger());
  // No frame runs between this and the check, so the sea has to close during the destruction
  // itself.
  heli_->Owner().Parent()->DestroyNow();
  EXPECT_FALSE(sea_->IsTrigger());
}

}  // namespace
}  // namespace vandrel
