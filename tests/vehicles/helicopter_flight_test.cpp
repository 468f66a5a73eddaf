/*
 * Checks how helicopters fly and how their engine changes state, driven mostly through key presses
 * as a player would. Flight tests launch a craft that is already airborne, while engine tests park
 * and board one, then tap R to start or stop it. Spool times are computed from the engine's own
 * idle speed and its rate per second, and the state is sampled shortly before and after the
 * expected moment. One frame lasts 0.02 s.
 */
#include "support/helicopter_test.h"

namespace vandrel {
namespace {

using enum Config::HeliEnum;

class EveryHelicopterTest : public HelicopterTest,
                            public testing::WithParamInterface<Config::HeliEnum> {};

TEST_P(EveryHelicopterTest, HoversHandsOffClimbsAndComesDownWhole) {
  Launch(GetParam(), kLand, 150);
  // Lets the launch settle before the reference point is taken, so that the drift measured is that
  // of the hover alone.
  RunFor(3);
  const Vec3 start = Where();
  RunFor(10);
  EXPECT_NEAR(Where().y, start.y, 1) << "a hover holds its height";
  EXPECT_LT(Length(Utils::ProjectXZ(Where() - start)), 1.5f) << "and its place";

  Hold(Key::W, 3);
  EXPECT_GT(Where().y, start.y + 5);

  float fastest = 0;
  Press(Key::S);
  const bool down = RunUntil(90, [&] {
    // SpeedAltitude is negative on the way down, hence the sign. The condition doubles as a
    // sampler, keeping the peak descent rate up to the moment of contact.
    fastest = std::max(fastest, -heli_->SpeedAltitude);
    return heli_->IsCrashed || heli_->IsOnGround;
  });
  Release(Key::S);
  ASSERT_TRUE(down);
  EXPECT_GT(fastest, 5) << "it came down at a fair pace";
  EXPECT_FALSE(heli_->IsCrashed) << "a full descent lands, at " << fastest << " m/s";
  EXPECT_EQ(heli_->EngineStatus, Status::Engine_IDLEGROUND);
}

INSTANTIATE_TEST_SUITE_P(Helicopter, EveryHelicopterTest,
                         testing::Values(Ecureuil, Eurocopter, Bell412, Hughes, Dolphin, Apache,
                                         Mi8, SuperCobra, Bell206, SeaKing, Police1, R22,
                                         DolphinPolice, BellUH1, V22Osprey),
                         [](const auto& info) {
                           // Test names come from the enum's numeric value, which stays unique as
                           // long as no helicopter is listed twice.
                           return std::to_string(static_cast<int>(info.param));
                         });

class MissionCapTest : public HelicopterTest, public testing::WithParamInterface<float> {};

TEST_P(MissionCapTest, FullForwardStickKeepsToTheMissionsCap) {
  const float cap = GetParam();
  Launch(Ecureuil, kLand, 150);
  heli_->SetMissionMaxSpeed(cap);
  float fastest = 0;
  Press(Key::Up);
  // A thousand steps of 0.02 s give 20 s to reach top speed.
  for (int step = 0; step < 1000; ++step) {
    RunFrames(1);
    fastest = std::max(fastest, heli_->Speed);
  }
  Release(Key::Up);
  if (cap == 0) {
    EXPECT_GT(fastest, 0.9f * heli_->FORWARD_MAXSPEED) << "0 is no cap";
  } else {
    // For a cap of 30 the peak must lie above 27 and at or below 30.5, so a craft that never gets
    // near its cap fails too.
    EXPECT_THAT(fastest, testing::AllOf(testing::Gt(0.9f * cap), testing::Le(cap + 0.5f)));
  }
}

INSTANTIATE_TEST_SUITE_P(Helicopter, MissionCapTest, testing::Values(0.0f, 30.0f));

TEST_F(HelicopterTest, TheEngineSpoolsToIdleInAboutASecondAndLiftsOffOnlyWithTheCollective) {
  Board(Park(Ecureuil, kLand));
  hands_.Tap(Key::R);
  EXPECT_EQ(heli_->EngineStatus, Status::Engine_START);
  const float idle = Physics::kGravity * heli_->StatusEngineIdlePercent;
  // The engine gains 5 a second, so idle is due after idle / 5 seconds. The state is read 0.1 s
  // before that and 0.1 s after it.
  RunFor(idle / 5 - 0.1f);
  EXPECT_EQ(heli_->EngineStatus, Status::Engine_START);
  RunFor(0.2f);
  EXPECT_EQ(heli_->EngineStatus, Status::Engine_READY);
  EXPECT_FLOAT_EQ(heli_->SpeedEngine, idle);

  RunFor(3);
  EXPECT_TRUE(heli_->IsOnGround) << "idle alone does not lift it";
  Hold(Key::W, 2);
  EXPECT_FALSE(heli_->IsOnGround);
  EXPECT_GT(Where().y, kLand.y + heli_->SpawnYOffset + 1);
}

TEST_F(HelicopterTest, TheEngineWindsDownOnTheGroundAndAPressRestartsIt) {
  Board(Park(Ecureuil, kLand));
  hands_.Tap(Key::R);
  RunFor(1.5f);
  hands_.Tap(Key::R);
  EXPECT_EQ(heli_->EngineStatus, Status::Engine_STOP);
  const float idle = heli_->SpeedEngine;
  // The full run-down takes idle / 3 seconds; half of that leaves the engine still turning, so the
  // next press must restart it from STOP.
  RunFor(idle / 3 / 2);
  EXPECT_EQ(heli_->EngineStatus, Status::Engine_STOP) << "3 a second on the ground";
  hands_.Tap(Key::R);
  EXPECT_EQ(heli_->EngineStatus, Status::Engine_START);

  hands_.Tap(Key::R);
  // The engine has already lost speed, so the time for a run-down from full idle is an ample upper
  // limit.
  EXPECT_TRUE(RunUntil(idle / 3 + 0.1f, [&] { return heli_->EngineStatus == Status::Engine_OFF; }));
  EXPECT_EQ(heli_->SpeedEngine, 0);
}

TEST_F(HelicopterTest, AnEngineCutInAHoverFallsFasterAndFaster) {
  Launch(Ecureuil, kLand, 300);
  hands_.Tap(Key::R);
  ASSERT_EQ(heli_->EngineStatus, Status::Engine_STOP);
  // 7 a second in the air, from full power
  EXPECT_FALSE(RunUntil(Physics::kGravity / 7 - 0.1f,
                        [&] { return heli_->EngineStatus == Status::Engine_OFF; }));
  // The previous wait ended 0.1 s before the engine was due to stop, so 0.2 s more has to cover
  // the moment.
  EXPECT_TRUE(RunUntil(0.2f, [&] { return heli_->EngineStatus == Status::Engine_OFF; }));
  RunFor(3);
  // Gravity divided by Drag is the steady speed at which linear drag balances gravity. Falling 3
  // m/s faster than that needs an extra downward push.
  EXPECT_LT(heli_->SpeedAltitude, -Physics::kGravity / heli_->thisRigidbody->Drag - 3)
      << "faster than gravity alone could pull it against the drag";
}

TEST_F(HelicopterTest, WithNothingBelowItOffersTheJumpOut) {
  Board(Park(Ecureuil, kLand));
  hands_.Tap(Key::R);
  RunFor(1.2f);
  Hold(Key::W, 1.5f);
  ASSERT_FALSE(heli_->IsOnGround);
  // A reference to the live dialog, so the second check reads the status as updated after the
  // move.
  const ManageDialog& hub = *Config::MyManageDialog;
  EXPECT_EQ(hub.currentStatusInterrractCar, InteractCarStatus::None) << "too low to jump";
  // Off the edge of the world, where the probe finds nothing
  heli_->Owner().SetPosition({-5000, 300, 1100});
  RunFor(0.5f);
  EXPECT_EQ(hub.currentStatusInterrractCar, InteractCarStatus::JumpOut);
}

}  // namespace
}  // namespace vandrel
