/*
 * Plays boarding through from the walk to the exit: a test parks a mock boat or car, sends the
 * interaction input and steps simulated time until CharacterInteraction reports the state it
 * wants. SetOff starts the walk, Reaches waits for a state, and Board joins the two and ends in
 * the seat. Input true asks to get in; input false gets out or breaks off. The tests read results
 * from the Config and Controls() globals, and many close with ExpectFreeToWalk, which checks that
 * nothing of the ride still holds the player.
 */
#include "content/player/figure/figure_motion.h"
#include "player/mock_vehicles.h"
#include "player/player_test.h"

namespace vandrel {

namespace {

using State = CharacterInteraction::State;

class BoardingTest : public PlayerTest {
 protected:
  static CharacterInteraction& Boarding() { return *Player().interaction; }
  static InteractCarStatus Offer() { return Config::MyManageDialog->currentStatusInterrractCar; }
  static Object& Model() { return Player().animator->Owner(); }

  // Park the vehicle before calling this. The 0.1 s run gives the player time to notice it, the
  // same delay OffersTheNearestAndDropsWhatIsGone allows before it reads the offer.
  void SetOff() {
    RunFor(0.1f);
    Player().InputInteraction(true);
  }
  bool Reaches(State state) {
    return RunUntil(10, [=] { return Boarding().GetState() == state; });
  }
  // A failed ASSERT in a helper returns from the helper, not from the test that called it, so the
  // test's next lines still run after a failed boarding.
  void Board() {
    SetOff();
    ASSERT_TRUE(Reaches(State::ContinuouslyInteract));
    RunFor(0.5f);
  }

  // Proves freedom by use, not just by flags: a second on the A key must move the feet more than
  // 1, and the model must still be within 0.2 of them, which fails if it stayed behind at a seat.
  void ExpectFreeToWalk() {
    RunFor(0.5f);
    EXPECT_EQ(Config::PlayerControl, Mode::Character);
    EXPECT_TRUE(Controls().CanvasCharacterControl->IsActive());
    // Collision is switched for whole layers, not for one pair of bodies, so a switch left off
    // would affect later vehicles too.
    EXPECT_TRUE(Physics::LayersCollide(PlayerCharacterLayer, PlayerVehicleLayer));
    EXPECT_EQ(Player().animator->State(), "Idle");
    const Vec3 before = Feet();
    Hold(Key::A, 1);
    EXPECT_GT(Distance(before, Feet()), 1);
    EXPECT_THAT(Model().Position(), IsNear(Feet(), 0.2f));
  }
};

TEST_F(BoardingTest, WalksToTheSeatRidesAlongAndLeavesByTheExit) {
  InteractiveObject& seat = ParkBoat({0, 0, 6});
  Board();
  EXPECT_EQ(Config::PlayerControl, Mode::Boat);
  EXPECT_TRUE(Controls().CanvasBoatControl->IsActive());
  EXPECT_FALSE(Controls().CanvasCharacterControl->IsActive());

  // Turning the boat as well as moving it shows that the rider follows the seat itself, not a
  // fixed offset from the boat's old pose.
  seat.thisVehicle->Owner().SetPose({{100, 0, 40}, AngleAxis(90, kUp)});
  RunFrames(1);
  EXPECT_THAT(Model().FindChild("Hips")->Position(),
              IsNear(seat.FinalSitPos->Position() + kUp * kSeatHeight, 0.01f));

  Player().InputInteraction(false);
  // No frame runs between the input and this check, so leaving a boat has to place the feet at
  // once. Leaving a car takes time, and that test waits for State::Move.
  EXPECT_THAT(Feet(), IsNear(seat.FinalOutPos->Position(), 0.01f));
  ExpectFreeToWalk();
  EXPECT_EQ(Offer(), InteractCarStatus::GetIn);
}

TEST_F(BoardingTest, WalksRoundACarClimbsInAndClimbsOut) {
  InteractiveObject& door = ParkCar({-5, 0, 0});
  const Vec3 at_door = door.interactionStartCollider->Owner().Position();
  SetOff();
  // The car is centred at z = 0, so straying more than 2.2 to either side shows a way round it.
  // The absolute value accepts a detour past either end.
  EXPECT_TRUE(RunUntil(5, [] { return std::abs(Feet().z) > 2.2f; })) << "the car is in the way";
  ASSERT_TRUE(Reaches(State::ContinuouslyInteract));
  RunFor(0.5f);
  EXPECT_EQ(Config::PlayerControl, Mode::Car);
  EXPECT_EQ(Player().animator->State(), "Driving");
  EXPECT_THAT(Model().Position(), IsNear(at_door + kRight * kCarSeatInset, 0.02f));
  EXPECT_THAT(Model().Forward(), IsNear(kForward, 0.01f));

  Player().InputInteraction(false);
  ASSERT_TRUE(Reaches(State::Move));
  EXPECT_THAT(Feet(), IsNear(at_door, 0.05f));
  ExpectFreeToWalk();
}

TEST_F(BoardingTest, TheWalkCanBeBrokenOff) {
  ParkBoat({0, 0, 7});
  SetOff();
  RunFor(0.5f);
  // GetOut is on offer during the walk already, so the input that leaves a seat also breaks off
  // the approach.
  EXPECT_EQ(Offer(), InteractCarStatus::GetOut);
  Player().InputInteraction(false);
  ExpectFreeToWalk();
}

TEST_F(BoardingTest, OffersTheNearestAndDropsWhatIsGone) {
  InteractiveObject& far = ParkBoat({7, 0, 0});
  // The nearer boat is parked second, so choosing simply the first one parked would fail here.
  InteractiveObject& near = ParkBoat({-4, 0, 0});
  RunFor(0.1f);
  EXPECT_EQ(Boarding().currentInteractiveObject, &near);
  near.Owner().Root().Destroy();
  RunFor(0.1f);
  EXPECT_EQ(Boarding().currentInteractiveObject, &far);
  far.Owner().Root().Destroy();
  RunFor(0.1f);
  EXPECT_EQ(Offer(), InteractCarStatus::None);
}

TEST_F(BoardingTest, TheChoiceHoldsDuringTheWalk) {
  const InteractiveObject& chosen = ParkBoat({0, 0, 7.5f});
  SetOff();
  // About 3.2 from the origin against 7.5 for the chosen boat, so picking the nearest again on the
  // way would switch vehicles.
  ParkBoat({3, 0, 1});
  ASSERT_TRUE(Reaches(State::ContinuouslyInteract));
  EXPECT_EQ(Controls().MyVehicle, chosen.thisVehicle);
}

TEST_F(BoardingTest, ControlComesBackWheneverTheVehicleIsClearedAway) {
  for (const State moment : {State::WalkToInteraction, State::ReachInteraction,
                             State::ContinuouslyInteract, State::InterruptInteraction}) {
    SCOPED_TRACE(static_cast<int>(moment));
    // Placed relative to the feet because each round ends with a walk, so the next one starts from
    // a different spot.
    Object& car = ParkCar(Feet() + kRight * 5.0f).Owner().Root();
    SetOff();
    // InterruptInteraction follows from being seated, so that round is capped at
    // ContinuouslyInteract and the next line starts the exit. The cap relies on the enumerators
    // being declared in the order of boarding.
    ASSERT_TRUE(Reaches(std::min(moment, State::ContinuouslyInteract)));
    if (moment == State::InterruptInteraction) Player().InputInteraction(false);
    RunFrames(2);
    // Detached first, so that the character is not part of the tree destroyed on the next line.
    Config::MyCharacterGO->SetParent(nullptr);
    car.DestroyNow();
    // A seated player still has to ask to get out after the car is gone; the other moments must
    // recover without further input.
    if (moment == State::ContinuouslyInteract) Player().InputInteraction(false);
    ExpectFreeToWalk();
  }
}

TEST_F(BoardingTest, BoardingAnotherOfAKindRemovesTheFirst) {
  // Held as a Ref because the boat is destroyed during the test, and a Ref can then be tested for
  // that.
  const Ref first = ParkBoat({5, 0, 0});
  Board();
  Player().InputInteraction(false);
  const Ref second = ParkBoat({100, 0, 0});
  Player().ForceCharacterPos(*second);
  RunFrames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(Controls().MyVehicle, second->thisVehicle);
}

TEST_F(BoardingTest, DyingInTheSeatFreesTheBodyFromTheVehicle) {
  Object& boat = ParkBoat({5, 0, 0}).Owner().Root();
  Board();
  Character::Kill(1, "crashed");
  boat.Destroy();
  RunFor(2.5f);
  ASSERT_TRUE(Config::MyCharacterGO);
  // Hips this low mean that the body has dropped to the ground instead of hanging where the seat
  // was.
  EXPECT_LT(Config::MyCharacterGO->FindChild("Hips")->Position().y, 0.6f);
}

TEST_F(BoardingTest, TheCameraKeepsItsDistanceWhileTheCharacterClimbsIntoACar) {
  ParkCar({-5, 0, 0});
  SetOff();
  float least = kInfinity;
  ASSERT_TRUE(RunUntil(10, [&] {
    const CameraMove& camera = *Config::MyCamera;
    // Sampled inside the condition so that a brief lunge towards the character counts as well; a
    // single check at the end would miss it.
    least = std::min(least, Distance(camera.Owner().Position(), camera.targetPosition));
    return Config::PlayerControl == Mode::Car;
  }));
  EXPECT_GT(least, 4) << "the character stands in the car's body at the door";
}

}  // namespace

}  // namespace vandrel
