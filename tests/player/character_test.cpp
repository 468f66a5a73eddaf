/*
 * Tests the player on foot and in the air: walking, jumping, falling, gliding, drowning and the
 * ragdoll left after death. Most tests place the character with DropFrom or ForcePositionRotation,
 * then use Becomes to wait for a Status within a time limit, so they check the order of the
 * changes as well as the outcome. Death removes Config::MyCharacter, after which results are read
 * through the static Character functions, Config and the body that remains.
 */
#include "player/character/paraglider_manager.h"
#include "player/player_test.h"

namespace vandrel {

namespace {

class CharacterTest : public PlayerTest {
 protected:
  static void DropFrom(float height) { Player().ForcePositionRotation(kUp * height, kForward); }
};

TEST_F(CharacterTest, ArrowsAndWasdBothWalkAndTheFirstPressStartsPlay) {
  EXPECT_EQ(Config::Step, StepReady);
  for (const Key key : {Key::Up, Key::W}) {
    const float before = Feet().z;
    Hold(key, 2);
    RunFor(0.5f);
    // Covers the hold and the half second of coming to rest: 10.2 over a two-second press is
    // roughly 5 per second.
    EXPECT_NEAR(Feet().z - before, 10.2f, 0.6f);
    EXPECT_EQ(Player().animator->State(), "Idle");
  }
  EXPECT_EQ(Config::Step, StepPlaying);
  Hold(Key::D, 1);
  EXPECT_GT(Feet().x, 1.5f);
}

TEST_F(CharacterTest, PlantedFeetKeepStillAtEveryPace) {
  const Object& foot = *Player().animator->Owner().FindChild("LeftFoot");
  // A point fixed in the foot's own space, so it shows rolling and turning of the foot as well as
  // its travel.
  const auto toes = [&] { return foot.PointToWorld({0, -0.08f, 0.15f}); };
  for (const float stick : {0.3f, 0.38f, 0.5f, 0.6f, 1.0f}) {
    Input::Post(PadAxisEvent{PadAxis::LeftY, stick});
    RunFor(1.5f);
    std::vector<float> slips;
    for (int frame = 0; frame < 200; ++frame) {
      const Vec3 before = toes();
      RunFrames(1);
      // A frame counts as planted only if the toes are near the ground both before and after it,
      // which leaves out frames of touching down and lifting off.
      if (std::max(before.y, toes().y) < 0.015f)
        slips.push_back(std::abs(toes().z - before.z) / Time::kStep);
    }
    // Also keeps the index below within the vector, which an empty list would break.
    ASSERT_GT(slips.size(), 25u) << "at " << stick;
    std::ranges::sort(slips);
    // Compares the value two thirds of the way up the sorted slips, so the worst third may slide
    // more. With 30 samples that is index 20, and it must stay under a tenth of the walking speed.
    EXPECT_LT(slips[slips.size() * 2 / 3], 0.1f * Player().Speed) << "at " << stick;
  }
}

TEST_F(CharacterTest, StandsStillOnASlope) {
  AddBlock({50, 10, 0}, {20, 1, 20}).Owner().SetEuler({20, 0, 0});
  Player().ForcePositionRotation({50, 10.3f, 0}, kForward);
  RunFor(1);
  const Vec3 settled = Feet();
  RunFor(5);
  EXPECT_THAT(Feet(), IsNear(settled, 0.03f));
}

TEST_F(CharacterTest, JumpsOncePerLanding) {
  hands_.Tap(Key::Space);
  ASSERT_EQ(Player().Status, Status::Jumping);
  RunFor(0.5f);
  const float rising = Player().SpeedAltitude;
  hands_.Tap(Key::Space);
  // A second jump in the air would renew the upward speed; without one, gravity has lowered it
  // since the last reading.
  EXPECT_LT(Player().SpeedAltitude, rising);
  ASSERT_TRUE(Becomes(Status::Ground, 2));
  RunFor(0.6f);
  EXPECT_TRUE(Controls().goJumpBTChar->IsActive());
  EXPECT_EQ(Player().animator->State(), "Idle");
}

TEST_F(CharacterTest, SurvivesAShortDropButNotALongFall) {
  DropFrom(6);
  ASSERT_TRUE(Becomes(Status::FallLight, 1));
  ASSERT_TRUE(Becomes(Status::Ground, 2));

  DropFrom(60);
  ASSERT_TRUE(Becomes(Status::Fall, 3));
  ASSERT_TRUE(Becomes(Status::Dead, 6));
  EXPECT_EQ(Config::MyVandrel->LostExplication, "You have fallen...");
  EXPECT_EQ(Config::Step, StepLost);
}

TEST_F(CharacterTest, EachPressTogglesTheCanopyWhichLandsSafely) {
  const Object& canopy = Controls().MyParaglider->Owner();
  DropFrom(100);
  ASSERT_TRUE(Becomes(Status::Fall, 3));
  for (const Status next : {Status::Paraglider, Status::Fall, Status::Paraglider}) {
    hands_.Tap(Key::Space);
    RunFor(0.5f);
    ASSERT_EQ(Player().Status, next);
  }
  // Longer than the 2.1 s after which a closed canopy is expected to be gone below, so a removal
  // still pending from the earlier closing would show up here.
  RunFor(3);
  ASSERT_TRUE(canopy.IsActive()) << "reopening must cancel its removal";
  EXPECT_THAT(canopy.Position(), IsNear(Player().GliderPos->Position(), 0.01f));
  EXPECT_NEAR(Player().SpeedAltitude, -2.6f, 0.3f);

  // Steering in flight makes the upright check after landing start from a turn, not just from a
  // straight glide.
  Hold(Key::Right, 2);
  ASSERT_TRUE(Becomes(Status::Ground, 40));
  RunFor(2.1f);
  EXPECT_FALSE(canopy.IsActive());
  EXPECT_THAT(Player().Owner().Up(), IsNear(kUp, 0.001f));
  EXPECT_EQ(Player().animator->State(), "Idle");
}

TEST_F(CharacterTest, DrownsAndSinks) {
  // The water spans heights 4 to 6, so a drop from 7 starts above its surface.
  const Collider& water = AddBlock(kUp * 5.0f, {30, 2, 30}, WaterLayer);
  DropFrom(7);
  ASSERT_TRUE(Becomes(Status::Dead, 2));
  EXPECT_EQ(Config::MyVandrel->LostExplication, "You have drowned");
  // A solid block would hold the body on top. As a trigger it lets the hips sink below 3, under
  // the water's lower face.
  EXPECT_TRUE(water.IsTrigger());
  RunFor(2.5f);
  EXPECT_LT(Config::MyCharacterGO->FindChild("Hips")->Position().y, 3);
}

TEST_F(CharacterTest, TheDeadReadAsStillAndDieOnlyOnce) {
  DropFrom(100);
  ASSERT_TRUE(Becomes(Status::Fall, 3));
  // Opens the canopy so that its closing on death can be checked at the end.
  hands_.Tap(Key::Space);
  Character::Kill(0, "first");
  Character::Kill(0, "in the same frame");
  // Input goes on with no living character to receive it, and the frames that pass separate the
  // last kill from the first two.
  Hold(Key::W, 1);
  Character::Kill(0, "later");

  EXPECT_FALSE(Config::MyCharacter);
  EXPECT_EQ(Character::CurrentStatus(), Status::Dead);
  EXPECT_EQ(Character::CurrentSpeed(), 0);
  EXPECT_EQ(Config::MyVandrel->LostExplication, "first");
  EXPECT_FALSE(Controls().MyParaglider->isOpen);
}

TEST_F(CharacterTest, TheRagdollFallsOverInOnePiece) {
  Hold(Key::W, 1);
  const Object& model = Player().animator->Owner();
  const Vec3 place = Feet();
  Character::Kill(0, "");
  RunFor(2.9f);
  for (const RigidBody* limb : model.GetAllBelow<RigidBody>()) {
    const Object& part = limb->Owner();
    EXPECT_THAT(part.Position(), IsNear(place, 6)) << part.Name();
    // Accepts heights from -0.05 to 0.65, so each limb has to lie near the ground, neither
    // standing nor sunk through it.
    EXPECT_NEAR(part.Position().y, 0.3f, 0.35f) << part.Name();
    EXPECT_LT(Length(limb->Velocity()), 1) << part.Name();
    // For the other limbs the local position is the distance from the parent, so a large value
    // means a joint pulled apart. The hips head the chain and have no such joint.
    if (part.Name() != "Hips") {
      EXPECT_LT(Length(part.LocalPosition()), 0.52f) << part.Name();
    }
  }
}

TEST_F(CharacterTest, AnEarlyLandingStillMakesVehiclesSolidAgain) {
  Player().InputJumpOutFromAir();
  // Replaces the speed of the leap with a small one, so that the landing comes before vehicles are
  // due to be solid again. The collision must stay off half a second after touchdown and return
  // later.
  Player().body->SetVelocity(kUp * 2.0f);
  ASSERT_TRUE(Becomes(Status::Ground, 1.5f));
  RunFor(0.5f);
  EXPECT_FALSE(Physics::LayersCollide(PlayerCharacterLayer, PlayerVehicleLayer));
  RunFor(2.5f);
  EXPECT_TRUE(Physics::LayersCollide(PlayerCharacterLayer, PlayerVehicleLayer));
}

TEST_F(CharacterTest, TheStatusKeysAreForDevelopersOnly) {
  DropFrom(50);
  hands_.Tap(Key::P);
  EXPECT_EQ(Player().Status, Status::Ground);
  Config::DEBUG = true;
  // The controls are bound again once the flag is set, so that the binding sees its new value.
  BindControls();
  hands_.Tap(Key::P);
  EXPECT_EQ(Player().Status, Status::Paraglider);
}

}  // namespace

}  // namespace vandrel
