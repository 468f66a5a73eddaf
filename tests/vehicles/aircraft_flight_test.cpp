/*
 * Flies aeroplanes by keys and throttle, lets simulated time pass and compares speed, attitude,
 * height and control surfaces with tolerance bands. Most tests launch in the air and wait for the
 * motion to settle before measuring. The last two board a parked plane instead, to check the
 * take-off run and the parking brake.
 */
#include "core/utils.h"
#include "support/aeroplane_test.h"
#include "vehicles/turbulence.h"

namespace vandrel {
namespace {

using enum Config::AircraftEnum;

// Folds the roll into a signed angle, so that a slight left or right bank lies close to zero on
// either side instead of near 360.
float BankOf(const AircraftPhysics& plane) { return Utils::Angle180(plane.Owner().Euler().z); }

TEST_F(AeroplaneTest, TheThrottleSetsItsSpeedAndADeadEngineLeavesAGlide) {
  Launch(Cesna, kLand, 500, 0.8f);
  RunFor(3);
  EXPECT_NEAR(plane_->Speed01, 0.8f, 0.03f);
  Hold(Key::Up, 3);
  EXPECT_GT(plane_->Speed01, 0.9f) << "a dive adds speed";

  plane_->MyEngine->OnClickStopEngine(true);
  RunFor(6);
  // Without an engine the speed settles at about 0.55 instead of falling to zero. The glide then
  // loses 13 to 37 m in ten seconds.
  EXPECT_NEAR(plane_->Speed01, 0.55f, 0.03f);
  const float height = Where().y;
  RunFor(10);
  EXPECT_NEAR(height - Where().y, 25, 12);
}

TEST_F(AeroplaneTest, TheAerobaticModelLevelsOutOnWhicheverSideIsNearer) {
  Launch(Aero, kLand, 600, 1, {0, 0, 70});
  RunFor(4);
  EXPECT_NEAR(BankOf(*plane_), 0, 5);
  plane_->Owner().SetEuler({0, 0, 120});
  RunFor(4);
  // The absolute value is needed because 180 and -180 are the same inverted attitude.
  EXPECT_NEAR(std::abs(BankOf(*plane_)), 180, 5);
}

TEST_F(AeroplaneTest, TheAerobaticModelFliesALoop) {
  Launch(Aero, kLand, 100, 1);
  Input::Post(KeyEvent{Key::Down, true});
  // Waiting for the nose to point backwards comes first. The plane starts out facing along z, so
  // the second wait alone would succeed at once.
  EXPECT_TRUE(RunUntil(6, [&] { return plane_->Owner().Forward().z < -0.95f; }));
  EXPECT_LT(plane_->Owner().Up().y, 0);
  EXPECT_TRUE(RunUntil(6, [&] { return plane_->Owner().Forward().z > 0.99f; }));
  EXPECT_FALSE(plane_->IsCrashed);
}

TEST_F(AeroplaneTest, ControlSurfacesMoveTheWayThatWouldSteerIt) {
  Launch(B600, kLand, 500, 1);
  constexpr float kCant = 12;  // a second fin, set askew
  plane_->ModeleRudder2 =
      plane_->ModeleRudder->Parent()->AddChild("Fin", kZero, AngleAxis(kCant, kUp));
  Input::Post(KeyEvent{Key::Down, true});
  Input::Post(KeyEvent{Key::Right, true});
  RunFor(1.5f);
  // Gives the direction of a surface's rear edge in its parent's space. A component of 0.3 means a
  // deflection of about 17 degrees.
  const auto trailing_edge = [](const Ref<Object>& part) {
    return part->LocalRotation() * -kForward;
  };
  EXPECT_GT(trailing_edge(plane_->ModelePitchL).y, 0.3f);
  EXPECT_GT(trailing_edge(plane_->ModeleRollR).y, 0.3f);
  EXPECT_LT(trailing_edge(plane_->ModeleRollL).y, -0.3f);
  EXPECT_GT(trailing_edge(plane_->ModeleRudder).x, 0.3f);
  // The second fin rests 12 degrees askew, so its cant is taken off before the two deflections are
  // compared.
  EXPECT_NEAR(Utils::Angle180(plane_->ModeleRudder2->LocalEuler().y - kCant),
              Utils::Angle180(plane_->ModeleRudder->LocalEuler().y), 0.01f);
  EXPECT_GT(plane_->Owner().PointToLocal(plane_->ModeleRollR->Position()).x, 0);
  for (const auto& part : {plane_->ModeleRollL, plane_->ModeleRollR}) {
    EXPECT_GT(Dot(part->Right(), plane_->Owner().Right()), 0.9f);
  }
}

TEST_F(AeroplaneTest, JumpingOutIsOfferedFromTenMetresToBeyondTheProbesReach) {
  Launch(Cesna, kLand, 100, 1);
  for (const auto& [height, offered] : {std::pair{8.0f, false}, {12, true}, {1500, true}}) {
    plane_->Owner().SetPosition(kLand + kUp * height);
    RunFrames(3);
    EXPECT_EQ(Config::MyManageDialog->GetJumpOutCar->IsActiveSelf(), offered) << height;
  }
  // At 1500 m the probe finds no ground at all, and that has to count as high enough to jump.
  EXPECT_EQ(plane_->GroundType, Config::GroundEnum::None);
}

TEST_F(AeroplaneTest, TurbulenceBumpsItOnlyWhileItHasStrength) {
  Launch(Cesna, kLand, 300, 1);
  const auto roughest = [&](float strength) {
    plane_->Owner().Get<Turbulence>()->turbulenceForce = strength;
    // Four seconds let the effect of the previous strength die away before the peak is taken.
    RunFor(4);
    float most = 0;
    for (int frame = 0; frame < 500; ++frame) {
      RunFrames(1);
      most = std::max(most, std::abs(plane_->thisRigidbody->Velocity().y));
    }
    return most;
  };
  EXPECT_LT(roughest(0), 0.02f);
  EXPECT_GT(roughest(2), 0.4f);
}

TEST_F(AeroplaneTest, ItStaysOnTheGroundUntilItIsPulledOffAndBacksUpSlowly) {
  Board(Park(Pipper, kLand));
  Hold(Key::R, 2.2f);
  Hold(Key::S, 8);
  EXPECT_NEAR(plane_->thisRigidbody->Velocity().z, -5, 0.5f);
  Hold(Key::W, 14);
  // Near full speed it is still on the ground, because leaving it takes a pull on the stick and
  // not speed alone.
  EXPECT_GT(plane_->Speed01, 0.95f);
  EXPECT_EQ(plane_->Status, Status::Ground);
  Hold(Key::Down, 1.5f);
  EXPECT_EQ(plane_->Status, Status::Fly);
}

TEST_F(AeroplaneTest, TheParkingBrakeHoldsOnASlope) {
  const Vec3 top = kLand + kUp * 20.0f;
  Object& ramp = AddBlock(top, {60, 0.02f, 60}).Owner();
  ramp.SetEuler({6, 0, 0});
  Board(Park(Cesna, top, {6, 0, 0}));
  RunFor(3);
  // The plane may sink onto its wheels first; the drift is measured from where it came to rest.
  const Vec3 settled = Where();
  RunFor(20);
  EXPECT_THAT(Where(), IsNear(settled, 0.05f));
}

}  // namespace
}  // namespace vandrel
