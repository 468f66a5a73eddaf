/*
 * Pays a rope ladder out from a hovering helicopter and reels it in again, checking the number of
 * segments, the shape of the hanging chain and the refusal of orders that are already fulfilled.
 * The fixture launches the craft first, because the winch needs its LadderPos as the anchor.
 * Segments are kept in allLadder with the lowest at the front and the one nearest the anchor at
 * the back.
 */
#include "vehicles/helicopter/ladder.h"

#include "platform/physics/joint.h"
#include "support/helicopter_test.h"

namespace vandrel {
namespace {

/// A rope ladder under a helicopter that hovers 100 m over the plain.
class LadderTest : public HelicopterTest {
 protected:
  LadderTest() {
    Launch(Config::HeliEnum::Ecureuil, kLand, 100);
    RunFor(2);
    ladder_ = Make("Ladder", [&](Object& ladder) {
                ladder.Add<AudioSource>();
                auto& winch = ladder.Add<Ladder>();
                winch.Target = heli_->LadderPos;
                winch.LadderRigged = {"Rung", [](Object& rung) {
                                        auto& body = rung.Add<RigidBody>();
                                        body.SetMass(2);
                                        body.SetKinematic(true);
                                        rung.Add<HingeJoint>();
                                      }};
              }).Get<Ladder>();
    // One frame lets the winch set up; the tests count on exactly one segment before any order is
    // given.
    RunFrames(1);
  }

  Vec3 Anchor() const { return heli_->LadderPos->Position(); }
  int Segments() const { return static_cast<int>(ladder_->allLadder.size()); }

  Ref<Ladder> ladder_;
};

TEST_F(LadderTest, PaysOutToItsLengthAndHangsThereUnderTheHelicopter) {
  ASSERT_EQ(Segments(), 1);
  ladder_->ExtandRope();
  EXPECT_FALSE(ladder_->isLadderReady);
  ASSERT_TRUE(RunUntil(30, [&] { return ladder_->isLadderReady; }));
  EXPECT_EQ(Segments(), ladder_->MaxLadders - 1);
  RunFor(4);
  // The chain may still change by a segment after it reports ready, so the settled count is
  // checked as a range.
  EXPECT_THAT(Segments(), testing::AllOf(testing::Ge(9), testing::Le(10)));

  const Vec3 bottom = ladder_->allLadder.front()->Position();
  // A chain of n segments spans n - 1 gaps: 10 segments reach 9 times HeightLadder below the
  // anchor.
  const float length = (Segments() - 1) * ladder_->HeightLadder;
  EXPECT_NEAR(Anchor().y - bottom.y, length, 0.5f) << "the chain holds together";
  EXPECT_LT(Length(Utils::ProjectXZ(bottom - Anchor())), 1) << "and hangs straight down";

  // Cleared by hand so that the check below can see the refused order set it again. An accepted
  // order leaves it false, as at the start of this test.
  ladder_->isLadderReady = false;
  ladder_->ExtandRope();
  EXPECT_TRUE(ladder_->isLadderReady) << "refused, when it is out";
  EXPECT_EQ(ladder_->TargetSpeed(), 0);
}

TEST_F(LadderTest, ReelsBackIntoTheAnchor) {
  ladder_->ExtandRope();
  ASSERT_TRUE(RunUntil(30, [&] { return Segments() >= 4; }));
  ladder_->RetractRope();
  // Waits for the winch to stop as well as for the count, since the last segment may still be
  // moving when the others are gone.
  ASSERT_TRUE(RunUntil(30, [&] { return Segments() == 1 && ladder_->TargetSpeed() == 0; }));
  RunFor(2);
  EXPECT_EQ(Segments(), 1);
  EXPECT_THAT(ladder_->allLadder.back()->Position(), IsNear(Anchor(), 0.05f));

  ladder_->RetractRope();
  EXPECT_TRUE(ladder_->isLadderReady) << "refused, when it is in";
}

}  // namespace
}  // namespace vandrel
