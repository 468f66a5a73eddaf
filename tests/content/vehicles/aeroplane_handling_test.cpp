/*
 * Flies each aeroplane with simulated keys and checks how it stands, takes off, lands, swerves,
 * turns and lets its pilot out. A test first parks and boards the plane or launches it in the air,
 * which gives the fixture the plane that later calls read. It then posts keys, steps the
 * simulation and measures position, tilt or height.
 */
#include "support/aeroplane_test.h"

namespace vandrel {
namespace {

class EveryAeroplane : public AeroplaneTest, public testing::WithParamInterface<int> {
 protected:
  const Id id_ = static_cast<Id>(GetParam());
};

TEST_P(EveryAeroplane, StandsStillThenTakesOffAndGlidesBackOnKeysAlone) {
  Board(Park(id_, HomeOf(id_)));
  const Vec3 start = Where();
  Hold(Key::R, 2.2f);
  RunFor(5);
  EXPECT_THAT(Where(), IsNear(start, 0.04f));

  // Stays pressed until the matching release below, so it acts together with W through the whole
  // take-off.
  Input::Post(KeyEvent{Key::Down, true});
  Hold(Key::W, 1.5f);
  ASSERT_TRUE(RunUntil(15, [&] { return Where().y > start.y + 10; }));
  EXPECT_LT(Where().z - start.z, 450);
  EXPECT_NEAR(Where().x, start.x, 2);
  Input::Post(KeyEvent{Key::Down, false});
  if (!plane_->EasyPitch) return;  // its nose stays where it is put, so it has to be flown down

  Hold(Key::S, 1.5f);
  ASSERT_TRUE(ComeDown());
  const Vec3 touchdown = Where();
  Hold(Key::Space, 8);
  ASSERT_FALSE(plane_->IsCrashed);
  EXPECT_LT(plane_->Speed, 0.05f);
  EXPECT_LT(Distance(Where(), touchdown), 200);
}

TEST_P(EveryAeroplane, SurvivesAClumsyLandingAndASwerve) {
  Launch(id_, HomeOf(id_), 0.12f * DesignOf(id_).Size() + 1, 0.7f, {12, 0, 20});
  ASSERT_TRUE(ComeDown());
  Input::Post(KeyEvent{Key::Right, true});
  float steepest = 0;
  for (int frame = 0; frame < 250; ++frame) {
    RunFrames(1);
    // The first 51 frames are left out, so the jolt of touching down does not count as leaning in
    // the swerve.
    if (frame > 50) steepest = std::max(steepest, Angle(plane_->Owner().Up(), kUp));
  }
  EXPECT_FALSE(plane_->IsCrashed);
  EXPECT_NE(plane_->Status, Status::Fly);
  EXPECT_LT(steepest, 6);
}

TEST_P(EveryAeroplane, HoldsItsHeightInAFullTurn) {
  if (!DesignOf(id_).Tuning.EasyPitch) return;  // there a full stick is a roll
  Launch(id_, {0, 0, 5000}, 300, 1);
  Input::Post(KeyEvent{Key::Left, true});
  float turned = 0, strayed = 0;
  for (int frame = 0; frame < 1500 && turned > -360; ++frame) {
    const float heading = plane_->Owner().Euler().y;
    RunFrames(1);
    // DeltaAngle takes the short way round, so a heading going from 1 to 359 adds -2 rather than
    // 358. A full turn to the left therefore sums to -360.
    turned += DeltaAngle(heading, plane_->Owner().Euler().y);
    strayed = std::max(strayed, std::abs(Where().y - 300 - plane_->SpawnYOffset));
  }
  EXPECT_LE(turned, -360);
  EXPECT_LT(strayed, 8);
}

TEST_P(EveryAeroplane, LetsItsPilotOutOntoClearGround) {
  Board(Park(id_, HomeOf(id_)));
  const Vec3 exit = plane_->BoardingPoint().FinalOutPos->Position();
  EXPECT_NEAR(exit.y, 0, 0.1f);
  // The three spheres overlap and together span 0.05 to 1.75 above the exit, about the height of a
  // standing person. The mask keeps the ground itself from counting.
  for (const float height : {0.4f, 0.9f, 1.4f}) {
    EXPECT_THAT(Physics::OverlapSphere(exit + kUp * height, 0.35f, MaskOf(PlayerVehicleLayer)),
                testing::IsEmpty());
  }
}

// The upper end of Range is not included, so the ids run from 1 to 18.
INSTANTIATE_TEST_SUITE_P(Fleet, EveryAeroplane, testing::Range(1, 19),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vandrel
