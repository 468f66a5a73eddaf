/*
 * Pins down the conventions of the maths code: the sign and order of Euler angles, rotations at
 * their degenerate directions, curves that do not overshoot, and pictures that survive a PNG round
 * trip.
 */
#include "platform/math.h"

#include "platform/picture.h"
#include "support/scene_test.h"

namespace vandrel {
namespace {

TEST(Rotation, AnglesMeanNoseDownRightTurnAndLeftBank) {
  EXPECT_LT((FromEuler({10, 0, 0}) * kForward).y, 0);
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight, 1e-6f));
  EXPECT_GT((FromEuler({0, 0, 10}) * kRight).y, 0);
}

TEST(Rotation, EulerAnglesComeBackWithinAFullCircle) {
  // Angles are read back from 0 up to 360, so -20 becomes 340. A pitch of 120 comes back as the
  // equal rotation with pitch 60 and the other two angles at 180.
  for (const auto& [given, read] : {std::pair<Vec3, Vec3>{{0, 0, 0}, {0, 0, 0}},
                                    {{-20, 200, -35}, {340, 200, 325}},
                                    {{85, -10, 170}, {85, 350, 170}},
                                    {{0, 123, 0}, {0, 123, 0}},
                                    {{120, 0, 0}, {60, 180, 180}}}) {
    EXPECT_THAT(ToEuler(FromEuler(given)), IsNear(read, 1e-3f));
  }
}

TEST(Rotation, AnyRotationSurvivesItsEulerAngles) {
  Random random(3);
  for (int i = 0; i < 2000; ++i) {
    Vec3 angles = random.InSphere() * 400.0f;
    // Every tenth rotation looks straight down or up, where yaw and roll turn about the same axis.
    // Their split is then arbitrary, so the test compares rotations and not angles.
    if (i % 10 == 0) angles.x = i % 20 == 0 ? 90 : -90;
    const Quat rotation = FromEuler(angles);
    ASSERT_LT(Angle(FromEuler(ToEuler(rotation)), rotation), 0.05f) << i;
  }
}

TEST(Rotation, LookingCopesWithEveryDirection) {
  // Straight up and down leave no sideways direction to derive, and a half turn leaves its axis
  // open.
  for (const Vec3 direction : {kUp, -kUp, -kForward, Normalized(Vec3(1, 2, -3))}) {
    EXPECT_THAT(LookRotation(direction) * kForward, IsNear(direction, 1e-5f));
    EXPECT_THAT(FromToRotation(-direction, direction) * -direction, IsNear(direction, 1e-5f));
  }
  EXPECT_EQ(LookRotation(kZero), kNoRotation);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
  const Curve stall{{0, 1}, {0.3, 0.3}, {0.5, 0.03}, {0.55, 0.015}, {0.65, 0}, {1, 0}};
  for (const Vec2 key : stall.Keys()) EXPECT_FLOAT_EQ(stall.Evaluate(key.x), key.y);
  // The keys fall steadily, so no sample may be higher than the one before it, even beyond both
  // ends.
  for (int i = -10; i < 110; ++i) {
    EXPECT_GE(stall.Evaluate(i / 100.0f), stall.Evaluate((i + 1) / 100.0f)) << i;
  }
  EXPECT_EQ(stall.Evaluate(0.8f), 0);
}

TEST(Picture, SurvivesAPngAndRefusesADamagedOne) {
  Picture picture(3, 2, Color::Hex(0x336699));
  picture.At(2, 0) = Color::Hex(0xff8000, 0.5f);
  const std::string file = picture.EncodePng();
  EXPECT_EQ(Picture::Decode(file), picture);
  EXPECT_FALSE(Picture::Decode(file.substr(0, file.size() / 2)));
}

}  // namespace
}  // namespace vandrel
