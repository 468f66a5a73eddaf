/*
 * Puts boats on a block of sea and checks boarding, floating, speed, steering, sound and
 * collisions. Park builds a boat without a driver; Board also walks the player into it and
 * remembers it for Heading. Tests then press keys, run simulated time and read the boat's fields
 * or the shared sea and knock sounds. The fixture has to give the world its water and sounds
 * before it opens the stage.
 */
#include "content/vehicles/boats/boat.h"

#include "content/vehicles/vehicle_sounds.h"
#include "core/particle_system_extension.h"
#include "support/vehicle_test.h"
#include "vehicles/boat/boat_physics.h"

namespace vandrel {
namespace {

using enum Config::BoatEnum;

/// The player with a keyboard, on a lawn beside a sea.
class BoatTest : public VehicleTest {
 protected:
  static constexpr Vec3 kSea{6000, 0, 1100};

  BoatTest() {
    // The water reaches from z = 1000 to 9000, so kSea lies 100 m out from the shore.
    sea_ = AddBlock({6000, 0, 5000}, {6000, 50, 8000}, WaterLayer);
    Vandrel& world = *Config::MyVandrel;
    world.AllWater = {sea_};
    Object& speakers = world.Owner();
    world.audioSea = speakers.AddChild("Sea").Add<AudioSource>();
    world.audioSea->Clip = VehicleSounds().WaterRush;
    world.audioSea->Loop = true;
    world.audioHitWood = speakers.AddChild("Knock").Add<AudioSource>();
    world.audioHitWood->Clip = VehicleSounds().Crunch;
    Open();
  }

  static BoatPhysics& Park(Config::BoatEnum id, Vec3 at, float heading = 0) {
    return Spawn<BoatPhysics>(
        "Boat", [=](Object& each) { BuildBoat(each, id); }, at, AngleAxis(heading, kUp));
  }

  BoatPhysics& Board(Config::BoatEnum id, Vec3 at = kSea) {
    BoatPhysics& boat = Park(id, at);
    boat_ = boat;
    WalkInto(boat);
    // One frame lets the boarding reach the boat before a test reads it.
    RunFrames(1);
    return boat;
  }

  float Heading() const { return boat_->Owner().Euler().y; }

  Ref<BoatPhysics> boat_;
};

TEST_F(BoatTest, BoardingOpensTheSeaAndStartsTheEngineAndTheSea) {
  BoatPhysics& boat = Board(ZodiacOpen7);
  ASSERT_TRUE(boat.IsDriven());
  // As a trigger the sea no longer holds the hull up like a floor, and the boat floats by its own
  // forces.
  EXPECT_TRUE(sea_->IsTrigger());
  EXPECT_TRUE(boat.engineOn);
  EXPECT_TRUE(boat.motorSound->IsPlaying());
  EXPECT_TRUE(Config::MyVandrel->audioSea->IsPlaying());
  EXPECT_FALSE(boat.thisRigidbody->IsKinematic());
}

TEST_F(BoatTest, FloatsAtItsWaterlineAndStaysUpright) {
  BoatPhysics& boat = Board(YachtPrestige, kSea + kUp * 0.5f);
  // Dropped from half a metre, the boat bobs first; eight seconds let it come to rest at its
  // waterline.
  RunFor(8);
  EXPECT_NEAR(boat.Owner().Position().y, -0.04f, 0.05f);
  EXPECT_TRUE(boat.inWater);
  EXPECT_LT(std::abs(boat.bodyRotation.x) + std::abs(boat.bodyRotation.z), 1);
}

struct Run {
  Config::BoatEnum Id;
  const char* Name;
};
// The name printed here becomes part of the test's name, where GoogleTest accepts only letters,
// digits and underscores.
void PrintTo(const Run& run, std::ostream* out) { *out << run.Name; }

class EveryKindOfBoat : public BoatTest, public testing::WithParamInterface<Run> {};

TEST_P(EveryKindOfBoat, PlanesUpToItsCapAndNoFurther) {
  BoatPhysics& boat = Board(GetParam().Id);
  Press(Key::Up);
  float fastest = 0, bow_up = 0;
  // The peaks are taken on each frame, so a brief overshoot of the cap is caught even if the final
  // speed is right.
  for (int step = 0; step < 50 * 40; ++step) {
    RunFrames(1);
    fastest = std::max(fastest, boat.Speed);
    // A raised bow is a negative rotation about x, hence the change of sign.
    bow_up = std::max(bow_up, -boat.boatRotation.x);
  }
  EXPECT_GT(boat.Speed, 0.95f * boat.maxVelocity);
  EXPECT_LT(fastest, 1.03f * boat.maxVelocity);
  EXPECT_NEAR(bow_up, boat.pitchOscilationMaxAngle.x, 0.5f);
  // The share is clamped, so the small overshoot allowed above still reads as 1.
  EXPECT_FLOAT_EQ(boat.Speed01, Clamp01(boat.Speed / boat.maxVelocity));
  EXPECT_GT(GetEmissionRate(*boat.waterDragEffect), 5 * boat.maxVelocity);
  EXPECT_GT(GetEmissionRate(*boat.leftWaterEject), 0.9f * boat.maxVelocity);
  EXPECT_GT(boat.motorSound->Pitch, 0.95f);
}

TEST_P(EveryKindOfBoat, TurnsAtItsRateUnderWayAndHeelsIntoTheTurn) {
  BoatPhysics& boat = Board(GetParam().Id);
  Press(Key::Up);
  RunFor(10);
  Press(Key::Right);
  // The turn gets three seconds to build up. Measured over exactly one second after that, the
  // change of heading is the rate in degrees per second.
  RunFor(3);
  const float before = Heading();
  RunFor(1);
  const float rate = DeltaAngle(before, Heading());
  EXPECT_NEAR(rate, DesignOf(GetParam().Id).TurnRate, 0.25f * DesignOf(GetParam().Id).TurnRate);
  EXPECT_NEAR(boat.boatRotation.z, -boat.rollOscilationMaxAngle, 1);
  // A limit of zero means that the motor does not swivel, so there is nothing to compare.
  if (boat.motorRotationLimite > 0) {
    EXPECT_NEAR(boat.motorRotation, -boat.motorRotationLimite, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Fleet, EveryKindOfBoat,
                         testing::Values(Run{JetskiSeadoo, "JetSki"}, Run{ZodiacOpen7, "Rib"},
                                         Run{VedetteD34, "Trawler"}, Run{OffshoreX12, "Catamaran"}),
                         testing::PrintToStringParamName());

TEST_F(BoatTest, AtRestTheRudderTurnsItOnlyWithThePropellersWash) {
  BoatPhysics& boat = Board(ZodiacOpen7);
  Press(Key::Right);
  RunFor(2);
  EXPECT_NEAR(boat.thisRigidbody->AngularVelocity().y, 0, 1e-3f);

  Press(Key::Up);
  RunFor(2);
  EXPECT_GT(boat.thisRigidbody->AngularVelocity().y, 0.05f);
  EXPECT_LT(boat.Speed, 3);  // turning hard from slow, it hardly moves on
  Release(Key::Up);
  Release(Key::Right);
  // Coasting for four seconds takes off most of the way and spin, so the reverse part does not
  // inherit the forward turn.
  RunFor(4);

  Press(Key::Down);
  Press(Key::Right);
  RunFor(0.5f);
  // Thrust is already fully astern after half a second, before the swing is measured.
  EXPECT_FLOAT_EQ(boat.thrust, -boat.reverseThrust);
  RunFor(2);
  EXPECT_LT(boat.thisRigidbody->AngularVelocity().y, -0.01f);  // backwards, it swings the other way
}

TEST_F(BoatTest, LiftedClearOfTheWaterItHasNoThrustAndOverNothingItCountsAsHigh) {
  BoatPhysics& boat = Board(ZodiacOpen7, kSea + kUp * 6.0f);
  Press(Key::Up);
  RunFrames(3);
  EXPECT_FALSE(boat.inWater);
  // Six metres up the ray still finds the water, yet the hull is out of it, so there is neither
  // lift nor thrust.
  EXPECT_EQ(boat.GroundType, Config::GroundEnum::Water);
  EXPECT_EQ(boat.archimedForce, 0);

  // Far above everything the ray reaches, it must not keep the last depth that it measured.
  boat.Owner().SetPosition(kSea + kUp * 40.0f);
  // With the speed cleared and the throttle still held, any speed along z found later could only
  // come from thrust.
  boat.thisRigidbody->SetVelocity(kZero);
  RunFrames(3);
  EXPECT_EQ(boat.GroundType, Config::GroundEnum::None);
  EXPECT_FALSE(boat.inWater);
  EXPECT_EQ(boat.HeightAboveGround(), kInfinity);
  EXPECT_NEAR(boat.thisRigidbody->Velocity().z, 0, 1e-3f);
}

TEST_F(BoatTest, ACapOfZeroHoldsItAndIsNoShareOfAnything) {
  BoatPhysics& boat = Board(ZodiacOpen7);
  boat.SetMaxSpeed(0);
  Press(Key::Up);
  Press(Key::Right);
  RunFor(3);
  // Dividing the speed by a cap of zero would give no usable number, so the share has to be set to
  // 0 outright.
  EXPECT_EQ(boat.Speed01, 0);
  EXPECT_NEAR(boat.Speed, 0, 0.05f);
  EXPECT_NEAR(boat.thisRigidbody->AngularVelocity().y, 0, 1e-3f);
}

TEST_F(BoatTest, RammingAWallNeverWrecksItNorLosesTheGame) {
  BoatPhysics& boat = Board(OffshorePro);
  Press(Key::Up);
  RunFor(12);
  // Silenced beforehand, the knock can reach full volume only if this impact sets it.
  Config::MyVandrel->audioHitWood->Volume = 0;
  AddBlock(boat.Owner().Position() + Vec3(0, 5, 60), {40, 20, 2}, MediumSceneryLayer);
  RunFor(6);
  EXPECT_LT(boat.Speed, 5);
  EXPECT_FALSE(boat.IsCrashed);
  EXPECT_EQ(Config::Step, StepPlaying);
  EXPECT_NE(Character::CurrentStatus(), Character::StatusEnum::Dead);
  EXPECT_FLOAT_EQ(Config::MyVandrel->audioHitWood->Volume, 1);  // knocked at full speed
  EXPECT_GT(boat.Owner().Position().y, -0.5f);                  // and it does not sink
}

TEST_F(BoatTest, OnlyTheDrivenBoatStopsTheSeaAndLeavingItDoes) {
  BoatPhysics& boat = Board(ZodiacOpen7);
  Park(JetskiSeadoo, kSea + Vec3(30, 0, 0));
  // The parked boat has no driver, and its updates must not switch off the sound that belongs to
  // the driven one.
  RunFrames(2);
  EXPECT_TRUE(Config::MyVandrel->audioSea->IsPlaying());

  Config::MyControl->ChangeControl(Config::PlayerControlEnum::Character, true);
  RunFrames(1);
  EXPECT_FALSE(Config::MyVandrel->audioSea->IsPlaying());
  EXPECT_TRUE(boat.thisRigidbody->IsKinematic());
  EXPECT_FALSE(boat.motorSound->IsPlaying());
}

TEST_F(BoatTest, ABumpWithAnotherVesselKeepsItsWay) {
  // A drifting hulk that weighs as much as the boat: tagged as a vessel, and not.
  const auto speed_after_bump = [&](const char* tag) {
    // An empty tag starts 400 m farther along, so that run stays clear of the boat left behind by
    // the other.
    BoatPhysics& boat = Board(ZodiacOpen7, kSea + Vec3(0, 0, tag[0] ? 0 : 400));
    Press(Key::Up);
    RunFor(8);
    const Vec3 ahead = boat.Owner().Position() + boat.Owner().Forward() * 25.0f + kUp * 0.5f;
    Object& hulk = Instantiate({"Hulk",
                                [&](Object& each) {
                                  each.SetTag(tag);
                                  each.Add<BoxCollider>().Size = {3, 2, 3};
                                  auto& body = each.Add<RigidBody>();
                                  // With equal masses, a hit that simply shared the momentum would
                                  // leave the boat about half its speed. Keeping over 0.9
                                  // therefore shows that vessels are treated differently.
                                  body.SetMass(boat.thisRigidbody->Mass());
                                  body.SetUseGravity(false);
                                }},
                               Pose{ahead});
    const float before = boat.Speed;
    RunFor(1.5f);
    hulk.Destroy();
    Release(Key::Up);
    // The player has to be out of this boat before the next run boards a new one.
    Config::MyControl->ChangeControl(Config::PlayerControlEnum::Character, true);
    RunFrames(1);
    return boat.Speed / before;
  };
  EXPECT_GT(speed_after_bump("Vehicule"), 0.9f);
  EXPECT_LT(speed_after_bump(""), 0.8f);
}

TEST_F(BoatTest, FromTheJettyItIsBoardedWithNoWalkIntoTheWater) {
  BoatPhysics& boat = Park(YachtPrestige, kSea);
  RunFrames(1);
  // The deck beside a berth, and the end of the jetty beyond the bow of one at its head.
  for (const Vec3 stand : {Vec3(5.5f, 0.9f, 0), Vec3(0, 0.9f, -15)}) {
    const auto colliders = Physics::OverlapSphere(kSea + stand, 0.1f);
    const bool no_walk = std::ranges::any_of(colliders, [&](const Collider* each) {
      // Two things must hold together: the collider starts a boarding, and it belongs to this boat
      // rather than to something else nearby.
      return each->Owner().Get<InterractiveStart>() && each->Owner().IsWithin(boat.Owner());
    });
    EXPECT_TRUE(no_walk) << stand.x << ", " << stand.z;
  }
}

}  // namespace
}  // namespace vandrel
