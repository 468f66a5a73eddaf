/*
 * Works the trainer's cockpit through the keyboard and checks both the aircraft and the widgets
 * that show its state. The fixture builds the catalogue, spawns the vehicle with id 1 and seats
 * the player before each test body. The engine starts off, so tests that need thrust first hold R
 * long enough to start it.
 */
#include "content/vehicles/catalogue.h"
#include "player/boarding/interactive_object.h"
#include "player/player_test.h"
#include "player/widgets/ctrl_button.h"
#include "player/widgets/throttles.h"
#include "vehicles/aircraft/aircraft_physics.h"
#include "vehicles/aircraft/engine.h"
#include "vehicles/cockpit/cockpit_switch.h"
#include "vehicles/cockpit/instruments.h"
#include "vehicles/cockpit/tool_engine.h"
#include "vehicles/cockpit/tool_radio.h"
#include "vehicles/effects/lights_manager.h"
#include "vehicles/vehicle_manager.h"

namespace vandrel {

namespace {

/// Seated in the trainer, with its engine off.
class CockpitTest : public PlayerTest {
 protected:
  // The order matters: the catalogue has to exist before the lookup by id, and the plane is put in
  // place before the player is seated in it. The last second lets the boarding settle.
  CockpitTest() {
    Make("Catalogue", AddVehicleCatalogue);
    Object& root = Instantiate(Config::MyVehicleManager->GetVehicleFromID(1).VehicleTemplate);
    plane_ = root.GetBelow<AircraftPhysics>();
    plane_->Owner().SetPosition({20, plane_->SpawnYOffset, -800});
    Player().ForceCharacterPos(plane_->BoardingPoint());
    RunFor(1);
  }

  Ref<AircraftPhysics> plane_;
};

TEST_F(CockpitTest, OneKeyStartsTheEngineWhenHeldAndThenStopsIt) {
  // Too short to start the engine, so the start hint has to stay. The same key held for 4 s starts
  // it, and once it runs a mere tap stops it.
  Hold(Key::R, 0.3f);
  EXPECT_FALSE(plane_->GetEngineOn());
  EXPECT_TRUE(Controls().TutoStart->IsActive());
  Hold(Key::R, 4);
  RunFor(0.5f);
  EXPECT_TRUE(plane_->GetEngineOn());
  EXPECT_FALSE(Controls().TutoStart->IsActive());
  hands_.Tap(Key::R);
  RunFor(0.5f);
  EXPECT_FALSE(plane_->GetEngineOn());
  EXPECT_TRUE(Controls().myEngineTool->goBTStart->IsActive());
}

TEST_F(CockpitTest, TheThrottleStaysWhereTheKeyLeftItUntilTheBrakeClosesIt) {
  Hold(Key::R, 4);
  Hold(Key::W, 0.8f);
  // W is already released, so these three seconds show that the lever stays put instead of
  // springing back.
  RunFor(3);
  EXPECT_NEAR(plane_->Thrust, 0.6f, 0.1f);
  EXPECT_EQ(plane_->Pitch, 0) << "W is not the stick here";
  EXPECT_GT(Controls().myToolspeed->avgSpeed, 5);
  Hold(Key::Space, 0.1f);
  EXPECT_EQ(plane_->Thrust, 0);
}

TEST_F(CockpitTest, TheChecklistCanBeWorkedFromTheKeyboard) {
  const LightsManager& lights = *plane_->thisLights;
  // Returns copies, so the snapshot taken before the taps keeps the old values for comparison.
  const auto lit = [&] {
    return std::array{lights.blightPosition, lights.blightLanding, lights.blightCollision};
  };
  const auto before = lit();
  for (const Key key : {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::T})
    hands_.Tap(key);
  EXPECT_TRUE(Controls().myDoor->onOff);
  EXPECT_TRUE(Controls().mySeatbelt->onOff);
  // Compares the lights pair by pair, and all three must differ. This works whichever of them were
  // lit at the start.
  EXPECT_THAT(lit(), testing::Pointwise(testing::Ne(), before));
  EXPECT_TRUE(Controls().myRadio->isAskedTakeOff);
  EXPECT_FALSE(Controls().myRadio->isAskedLand);
  EXPECT_TRUE(RunUntil(8, [] { return !Controls().myRadio->onOff; }))
      << "the tower answers, and it is over";
}

TEST_F(CockpitTest, TheHorizonLeansAgainstTheBank) {
  plane_->Owner().SetPose({kUp * 200.0f, FromEuler({-10, 0, 30})});
  RunFrames(1);
  const Object& card = *Controls().CanvasAirplaneControl->GetBelow<ToolHorizontal>()->rectCompass;
  // A w of 0 transforms a direction, leaving out the card's position. Countering a bank of 30
  // degrees gives x = sin 30 = 0.5 on an unscaled card, well above the bound of 0.3.
  const Vec3 skyward = Vec3(card.Matrix() * Vec4(kUp, 0));
  EXPECT_GT(skyward.x, 0.3f) << "banked left, the sky is up and to the right";
  EXPECT_LT(card.Position().y, card.Parent()->Position().y) << "nose up, the horizon sinks";
}

TEST_F(CockpitTest, JumpingOutInFlightEndsSafelyUnderTheCanopy) {
  Hold(Key::R, 4);
  Hold(Key::W, 2);
  // Pressed and released by hand because the climb ends at a height, whereas Hold lasts a fixed
  // time.
  Input::Post(KeyEvent{Key::Down, true});
  // CharacterTest shows a fall from 60 to be deadly, so from here the landing depends on the
  // canopy.
  ASSERT_TRUE(RunUntil(40, [&] { return plane_->Owner().Position().y > 60; }));
  Input::Post(KeyEvent{Key::Down, false});
  Config::MyManageDialog->OnCLickJumpOutCar();
  RunFor(1);
  EXPECT_EQ(Player().Status, Status::Fall);
  EXPECT_EQ(Player().animator->State(), "Fall");
  hands_.Tap(Key::Space);
  ASSERT_TRUE(Becomes(Status::Ground, 60));
  // A deadly landing would have set StepLost, so this confirms that the player survived and play
  // goes on.
  EXPECT_EQ(Config::Step, StepPlaying);
}

}  // namespace

}  // namespace vandrel
