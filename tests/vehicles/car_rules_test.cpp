/*
 * Checks the rules around driving: climbing in and out, speed caps and boost, panels lost in side
 * hits, traffic, ferries, rolling over, and when the player dies. Most tests board a parked car
 * and drive it at something by keys, while some place the car or set its velocity directly to
 * reach a state quickly. The cases come in pairs where it matters, so that a driven car and one
 * the player has left can be compared.
 */
#include "missions/vandrel.h"
#include "platform/animation.h"
#include "support/car_test.h"

namespace vandrel {
namespace {

using enum Config::CarEnum;
using Status = Character::StatusEnum;

TEST_F(CarTest, ClimbingInAndOutSwingsTheDoorAndEndsOnTheirEvents) {
  CarPhysics& car = Park(Zubra, kLand);
  Object& door = car.DoorLeft->Child(0);
  car_ = car;
  RunFrames(1);
  // The player is put at the boarding point instead of going through Board, so the door can be
  // looked at halfway through the climb.
  Config::MyCharacter->ForceCharacterPos(car.BoardingPoint());
  RunFor(1);
  EXPECT_GT(Angle(door.LocalRotation(), kNoRotation), 40) << "open while climbing in";
  RunFor(1.5f);
  EXPECT_EQ(Config::PlayerControl, Config::PlayerControlEnum::Car);
  EXPECT_LT(Angle(door.LocalRotation(), kNoRotation), 1);

  Config::MyManageDialog->OnClickGetOutCar();
  RunFor(0.8f);
  EXPECT_GT(Angle(door.LocalRotation(), kNoRotation), 40) << "open while climbing out";
  RunFor(2);
  const Vec3 feet = Config::MyCharacter->Owner().Position();
  EXPECT_NEAR(feet.y, 0, 0.05f) << "standing on the ground, not sinking into it";
  EXPECT_GT(Distance(feet, Where()), 0.8f);
  EXPECT_EQ(Character::CurrentStatus(), Status::Ground);
  // A player who stayed kinematic after getting out would not be moved by physics on foot.
  EXPECT_FALSE(Config::MyCharacter->body->IsKinematic());
  RunFor(1);
  EXPECT_TRUE(car.thisRigidbody->IsKinematic()) << "parked";
}

TEST_F(CarTest, AMissionCapHoldsAndTheBoostAddsAThirdForAFewSeconds) {
  // As a mission sets it, when the car is first boarded.
  CarPhysics& car = Park(Zubra, kLand);
  car.SetMaxSpeed(80);
  Board(car);
  Hold(Key::W, 20);
  EXPECT_NEAR(Kmh(), 80, 1);

  Press(Key::W);
  Press(Key::Space);
  RunFrames(2);
  // The boost multiplies the cap by 1.35, so 80 becomes 108.
  EXPECT_FLOAT_EQ(car_->goalMaxSpeed, 108);
  float fastest = 0;
  for (int i = 0; i < 150; ++i) {
    RunFrames(1);
    fastest = std::max(fastest, Kmh());
  }
  EXPECT_GT(fastest, 95);
  EXPECT_LE(fastest, 108.5f);
  // The gauge runs dry although Space is still held, and the goal has to fall back to 80 by
  // itself.
  RunFor(0.5f);
  EXPECT_EQ(car_->Nos, 0) << "a full gauge lasts 3.3 s";
  EXPECT_FLOAT_EQ(car_->goalMaxSpeed, 80);
  Release(Key::Space);
  const float peak = car_->CarController->maximumBrideSpeedCurrent;
  RunFor(3.5f);
  EXPECT_EQ(car_->Nos, 1);
  // The cap closes its gap at a rate of 0.5 a second, which leaves about 0.17 of it after 3.5 s.
  // From a peak of 108 that gives about 84.8.
  EXPECT_NEAR(car_->CarController->maximumBrideSpeedCurrent, 80 + (peak - 80) * 0.17f, 0.3f)
      << "eases back at half the gap a second";
}

TEST_F(CarTest, ACapAboveTheGearingRaisesIt) {
  Board(Park(Sky, kLand));
  car_->SetMaxSpeed(250);
  EXPECT_EQ(car_->CarController->topSpeed, 250);
  car_->SetMaxSpeedInit();
  EXPECT_EQ(car_->CarController->topSpeed, 210);
  // The goal may stand above the gearing: here 240 is asked for while the gears end at 210.
  EXPECT_EQ(car_->goalMaxSpeed, 240);
}

/// Sends the car at 185 km/h, at full gas, past a wall on one side, close enough to scrape it.
class SideHitTest : public CarTest {
 protected:
  void Scrape(float side) {
    Press(Key::W);
    wall_->Owner().SetPosition(Vec3(side * 4, 1, kLand.z + 40));
    car_->Owner().SetPose({kLand + kUp * car_->SpawnYOffset, kNoRotation});
    // 52 m/s forwards with 6 m/s sideways meets the wall at roughly 7 degrees, a scrape and not a
    // head-on crash.
    car_->thisRigidbody->SetVelocity({side * 6, 0, 52});
    // Spin left over from the previous scrape would turn the car and could bring its other side to
    // the wall.
    car_->thisRigidbody->SetAngularVelocity(kZero);
    RunFor(2.5f);
  }

  static int Lost(const std::vector<Ref<DestructableCarPart>>& side) {
    return static_cast<int>(
        std::ranges::count(side, true, [](const auto& part) { return part->isDestroyed; }));
  }

  Ref<BoxCollider> wall_ = AddBlock(kLand, {1, 4, 60}, DefaultLayer);
};

TEST_F(SideHitTest, HardHitsKnockOffPanelsOfTheSideHitOnly) {
  Board(Park(Zubra, kLand));
  // One scrape need not be enough to loosen a panel, so it repeats until one is lost, ten times at
  // most.
  for (int hit = 0; hit < 10 && Lost(car_->destructRight) == 0; ++hit) Scrape(1);
  EXPECT_GT(Lost(car_->destructRight), 0);
  EXPECT_EQ(Lost(car_->destructLeft), 0);
  EXPECT_FALSE(car_->isDoorLeftDestroyed());
}

TEST_F(SideHitTest, ASideWithNothingLeftTakesNoHarm) {
  Board(Park(Zubra, kLand));
  // An empty list stands for a side already stripped bare; hits there must not fail or pass the
  // damage to the other side.
  car_->destructLeft.clear();
  for (int hit = 0; hit < 3; ++hit) Scrape(-1);
  EXPECT_EQ(Lost(car_->destructRight), 0);
  EXPECT_FALSE(car_->IsCrashed);
}

TEST_F(CarTest, HittingTrafficSetsItFreeAndKeepsTheCarsPace) {
  Board(Park(Muscle, kLand));
  Object& traffic = AddBlock(kLand + Vec3(0, 1.4f, 80), {1.8f, 1.4f, 4}, DefaultLayer).Owner();
  traffic.SetTag("TrafficCar");
  auto& body = traffic.Add<RigidBody>();
  body.SetMass(1200);
  // Kinematic traffic would stand like a wall, so the hit has to release it before it can be
  // pushed along.
  body.SetKinematic(true);
  Press(Key::W);
  ASSERT_TRUE(RunUntil(15, [&] { return Where().z > traffic.Position().z - 6; }));
  const float before = Kmh();
  RunFor(0.5f);
  EXPECT_FALSE(body.IsKinematic());
  EXPECT_GT(Kmh(), 0.5f * before) << "it shares its pace, as with a lighter car";
  EXPECT_GT(Length(body.Velocity()), 5);
}

TEST_F(CarTest, ItRidesAFerryAndComesBackToItsOwnParentOffIt) {
  Object& garage = Make("Garage");
  CarPhysics& car = Park(Zubra, kLand);
  // The car gets a parent of its own first, so that coming back to it can be told from merely
  // being detached.
  car.Owner().Parent()->SetParent(&garage);
  Object& ferry = Make("Ferry");
  Object& deck = ferry.AddChild("Deck", kLand + Vec3(0, 1, 30));
  deck.SetTag("Moving");
  deck.Add<BoxCollider>().Size = {6, 3, 10};
  deck.Get<BoxCollider>()->SetTrigger(true);
  Board(car);
  Press(Key::W);
  ASSERT_TRUE(RunUntil(10, [&] { return Where().z > deck.Position().z; }));
  // The car hangs from the parent of the tagged deck, not from the deck itself.
  EXPECT_EQ(car.Owner().Parent()->Parent(), &ferry);
  EXPECT_TRUE(car.isMovingPlatform);
  // Half the deck's length is 5 m, so 10 m past its middle leaves room for the car to be clear of
  // it.
  ASSERT_TRUE(RunUntil(10, [&] { return Where().z > deck.Position().z + 10; }));
  EXPECT_EQ(car.Owner().Parent()->Parent(), &garage);
  EXPECT_FALSE(car.isMovingPlatform);
}

TEST_F(CarTest, LyingOnItsRoofInPlayItIsSetBackOnItsWheels) {
  Board(Park(Van, kLand, 30));
  car_->Owner().SetPose({Where() + kUp * 2.0f, AngleAxis(30, kUp) * AngleAxis(180, kForward)});
  RunFor(4);
  // After four seconds it is still on its roof: the car is given a while to right itself before
  // the game steps in, which happens within the next 2.5 s.
  EXPECT_LT(car_->Owner().Up().y, 0);
  RunFor(2.5f);
  EXPECT_GT(car_->Owner().Up().y, 0.9f);
  // Righting the car keeps its heading of 30 degrees, so the player goes on in the same direction.
  EXPECT_NEAR(DeltaAngle(Heading(car_->Owner().Forward()), 30), 0, 5);
}

TEST_F(CarTest, DrivingIntoTheSeaLosesTheDrive) {
  Board(Park(Rock, {0, 0, kShore - 40}));
  Press(Key::W);
  ASSERT_TRUE(RunUntil(20, [&] { return car_->IsCrashed; }));
  Release(Key::W);
  RunFor(2);  // and no longer: the stage has no lost dialog to show
  EXPECT_EQ(Character::CurrentStatus(), Status::Dead);
  EXPECT_EQ(Config::MyVandrel->LostExplication, "Your car has crashed");
  // The sea opens for a car as it does for other wrecks, or the car would come to rest on the
  // surface.
  EXPECT_TRUE(sea_->IsTrigger());
  EXPECT_LT(Where().y, -1) << "it sinks";
}

TEST_F(CarTest, ACarThatThePlayerHasLeftHarmsNobody) {
  Board(Park(Comet, {0, 0, kShore - 30}));
  Config::MyManageDialog->OnClickGetOutCar();
  RunFor(0.1f);
  CarPhysics& left = *car_;
  // Sent off soon after the player got out, the car covers the 30 m to the shore in about a
  // second, with nobody at the wheel.
  left.thisRigidbody->SetVelocity({0, 0, 30});
  RunFor(3);
  EXPECT_NE(Character::CurrentStatus(), Status::Dead);
  EXPECT_EQ(Config::MyVandrel->LostExplication, "");

  // The zone is laid over the empty car, where a driver would die.
  Object& zone = AddBlock(left.Owner().Position(), {20, 20, 20}, DefaultLayer).Owner();
  zone.SetTag("DeadZone");
  zone.Get<BoxCollider>()->SetTrigger(true);
  RunFor(1);
  EXPECT_NE(Character::CurrentStatus(), Status::Dead);
}

TEST_F(CarTest, ADeadZoneKillsTheDriverWithNoEarlierText) {
  // The text of an earlier loss is planted here, since a death in a zone must not show a reason
  // left over from before.
  Config::MyVandrel->LostExplication = "Your plane has crashed";
  Board(Park(L12, kLand));
  Object& zone = AddBlock(kLand + Vec3(0, 6, 40), {20, 6, 4}, DefaultLayer).Owner();
  zone.SetTag("DeadZone");
  zone.Get<BoxCollider>()->SetTrigger(true);
  Press(Key::W);
  ASSERT_TRUE(RunUntil(10, [&] { return Character::CurrentStatus() == Status::Dead; }));
  EXPECT_EQ(Config::MyVandrel->LostExplication, "");
}

TEST_F(CarTest, WithNothingBelowItCountsAsHighAndLosesNothing) {
  Board(Park(Zubra, {5000, 100, 0}));
  EXPECT_EQ(car_->GroundType, Config::GroundEnum::None);
  // With no ground found the height is infinite rather than zero, so the car is not taken for one
  // that has landed or crashed.
  EXPECT_EQ(car_->HeightAboveGround(), kInfinity);
  EXPECT_FALSE(car_->IsCrashed);
  EXPECT_NE(Character::CurrentStatus(), Status::Dead);
}

}  // namespace
}  // namespace vandrel
