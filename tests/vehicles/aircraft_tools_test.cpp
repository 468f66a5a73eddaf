/*
 * Sits the player in a parked plane and works the cockpit: engine start, switches, strobe, radio
 * and gauges. Keys go in through the hands, and results are read from the plane or from the
 * control panel. Several tests check that the panel follows the plane being flown and resets when
 * the player leaves it.
 */
#include "support/aeroplane_test.h"
#include "vehicles/cockpit/cockpit_switch.h"
#include "vehicles/cockpit/instruments.h"
#include "vehicles/cockpit/tool_engine.h"
#include "vehicles/cockpit/tool_radio.h"
#include "vehicles/effects/lights_manager.h"

namespace vandrel {
namespace {

using enum Config::AircraftEnum;

class AeroplaneToolsTest : public AeroplaneTest {
 protected:
  // Boarding happens here, so each test begins with the player seated and the engine still off.
  AeroplaneToolsTest() { Board(Park(Hawk, kLand)); }

  static const ControlManager& Panel() { return *Config::MyControl; }

  void GetOut() {
    Config::MyCharacter->InputInteraction(false);
    // Half a second gives the leaving time to take effect before a test looks at the plane.
    RunFor(0.5f);
  }
};

TEST_F(AeroplaneToolsTest, TheEngineCatchesOnlyAfterALongHoldAndUnlessItHasFailed) {
  Engine& engine = *plane_->MyEngine;
  Hold(Key::R, 1);
  EXPECT_FALSE(engine.EngineOn);
  // With the engine off the throttle must do nothing.
  Hold(Key::W, 2);
  EXPECT_LT(plane_->Speed, 0.01f);

  engine.isFailure = true;
  Hold(Key::R, 3);
  EXPECT_FALSE(engine.EngineOn);
  RunFor(3);
  // An attempt on a failed engine may not leave part of its starting progress behind, or the next
  // short hold could catch too early.
  EXPECT_EQ(engine.currentStarting, 0);

  engine.isFailure = false;
  Hold(Key::R, 2);
  RunFor(1);
  EXPECT_TRUE(engine.EngineOn);
  EXPECT_TRUE(plane_->AudioLoopProp->IsPlaying());
  EXPECT_TRUE(engine.TextureFireEngine.at(0)->IsActive());
}

TEST_F(AeroplaneToolsTest, AnAeroplaneThatIsLeftFallsSilentAndStill) {
  Hold(Key::R, 2);
  GetOut();
  RunFor(1.2f);
  for (const AudioSource* sound : plane_->Owner().GetAllBelow<AudioSource>()) {
    EXPECT_FALSE(sound->IsPlaying());
  }
  EXPECT_FALSE(plane_->MyEngine->TextureFireEngine.at(0)->IsActive());
  EXPECT_FALSE(plane_->IsEnabled());
  EXPECT_TRUE(plane_->thisRigidbody->IsKinematic());
}

TEST_F(AeroplaneToolsTest, AnAeroplaneParkedElsewhereLeavesTheEnginePanelAlone) {
  Hold(Key::R, 2);
  // The needle needs time to settle; otherwise its own movement would look like the other plane's
  // interference.
  RunFor(6);
  const ToolEngine& panel = *Panel().myEngineTool;
  const float needle = panel.rectAiguille->LocalEuler().z;
  // The second plane updates its own engine, which is off, and must not write that state to the
  // panel the player is reading.
  Park(Cesna, kLand + kRight * 100.0f);
  RunFor(0.5f);
  EXPECT_TRUE(panel.goBTStop->IsActiveSelf());
  EXPECT_FALSE(panel.goBTStart->IsActiveSelf());
  EXPECT_NEAR(panel.rectAiguille->LocalEuler().z, needle, 0.1f);
}

TEST_F(AeroplaneToolsTest, TheStartHintShowsOnThreeBoardingsAndTheSwitchesResetOnEach) {
  for (int boarding = 1; boarding <= 4; ++boarding) {
    // The constructor made the first boarding and the end of each round makes the next, so rounds
    // 1 to 3 show the hint and round 4 does not.
    EXPECT_EQ(Panel().TutoStart->IsActiveSelf(), boarding <= 3) << boarding;
    EXPECT_FALSE(Panel().myDoor->onOff);
    // Switching the door on before getting out gives the check at the top of the next round
    // something to catch if the reset is lost.
    hands_.Tap(Key::Digit1);
    EXPECT_TRUE(Panel().myDoor->onOff);
    GetOut();
    Board(*plane_);
  }
}

TEST_F(AeroplaneToolsTest, DoorsAndBeltStayShutThroughAPauseButNotALeaving) {
  hands_.Tap(Key::Digit1);
  hands_.Tap(Key::Digit2);
  // Reads the picture actually shown, so a switch whose flag survives but whose lamp goes dark
  // still fails.
  const auto lamp = [](const CockpitSwitch& tool) {
    return Ref(tool.Owner().Get<Image>())->Source.Back->Fill;
  };
  const std::initializer_list<const CockpitSwitch*> switches{Panel().myDoor.Get(),
                                                             Panel().mySeatbelt.Get()};
  // As the pause and the low-frame-rate offer do: the step first, then the controls hidden.
  for (const GameStep step : {StepPaused, StepLowFpsPause}) {
    Config::Step = step;
    Panel().CanvasAllControl->SetActive(false);
    Panel().CanvasAllControl->SetActive(true);
    Config::Step = StepPlaying;
    for (const CockpitSwitch* tool : switches) {
      EXPECT_TRUE(tool->onOff) << step;
      EXPECT_EQ(lamp(*tool), tool->textureOn.Back->Fill) << step;
    }
  }
  GetOut();
  for (const CockpitSwitch* tool : switches) EXPECT_FALSE(tool->onOff);
}

TEST_F(AeroplaneToolsTest, TheStrobeFlashesTwiceInTwoSecondsHoweverOftenItIsSwitchedOn) {
  LightsManager& lights = *plane_->thisLights;
  hands_.Tap(Key::Digit5);
  ASSERT_TRUE(lights.blightCollision);
  RunFor(0.7f);
  // Switched on again in the middle of a cycle, the strobe must not start a second sequence beside
  // the first, which would add flashes.
  lights.SetLightCollision(true);

  int flashes = 0;
  bool was_lit = false;
  for (int frame = 0; frame < 190; ++frame) {
    RunFrames(1);
    const bool lit = lights.flareCollision.at(0)->Brightness > 0;
    // Counts the frames on which the light comes on, so a flash lasting several frames counts
    // once.
    flashes += lit && !was_lit;
    was_lit = lit;
  }
  EXPECT_EQ(flashes, 4);
  EXPECT_EQ(lights.flareLeft->Brightness, 0);
}

TEST_F(AeroplaneToolsTest, TheRadioAsksForWhatFitsAndSignsOff) {
  ToolRadio& radio = *Panel().myRadio;
  hands_.Tap(Key::T);
  EXPECT_TRUE(radio.isAskedTakeOff);
  EXPECT_FALSE(radio.isAskedLand);
  // The first call has to end by itself, since another tap on T during a call cuts it off instead
  // of asking anew.
  EXPECT_TRUE(RunUntil(15, [&] { return !radio.onOff; }));

  plane_->Owner().SetPosition(kLand + kUp * 300.0f);
  plane_->SwitchFly();
  hands_.Tap(Key::T);
  EXPECT_TRUE(radio.isAskedLand);
  plane_->SwitchGround(false);
  EXPECT_FALSE(radio.isAskedTakeOff);
}

TEST_F(AeroplaneToolsTest, ChatterComesByItselfUntilThePlayerCutsItOff) {
  const ToolRadio& radio = *Panel().myRadio;
  const auto talks = [&] { return radio.onOff; };
  // Nothing is heard for 29 s, and then the chatter has to start within the next 12.
  EXPECT_FALSE(RunUntil(29, talks));
  ASSERT_TRUE(RunUntil(12, talks));
  hands_.Tap(Key::T);
  EXPECT_FALSE(RunUntil(90, talks));
  EXPECT_FALSE(radio.isAskedTakeOff);
}

// The leading zeros go by the unrounded number, and nothing stands before one past the range.
TEST_F(AeroplaneToolsTest, TheSpeedGaugeShowsThreePlaces) {
  const ToolSpeed& gauge = *Panel().myToolspeed;
  // A disabled plane no longer overwrites Speed, so the values set below stay as they are.
  plane_->SetEnabled(false);
  // 9.3 shows as 9 but lies past 9, so it gets one zero and reads 09, while 7 gets two.
  for (const auto& [shown, text] : {std::pair{7.0f, "007"},
                                    {9.3f, "09"},
                                    {99.8f, "100"},
                                    {-5, "-05"},
                                    {-50, "-50"},
                                    {-150, "150"}}) {
    // Dividing by the coefficient cancels the gauge's own scaling, so the dial should show the
    // chosen number.
    plane_->Speed = shown / plane_->coefRealVitesse;
    RunFor(5);
    EXPECT_EQ(gauge.textSpeed->Text, text);
  }
}

TEST_F(AeroplaneToolsTest, TheAltimeterDropsItsZerosByTheUnroundedHeight) {
  ToolAltitude& altimeter = *Object::FindAll<ToolAltitude>().at(0);
  for (const auto& [height, text] :
       {std::pair{-3.0f, "000"}, {8.7f, "009"}, {9.2f, "09"}, {99.3f, "99"}, {2500, "999"}}) {
    // Moving the sea level instead of the plane sets the height exactly, with no physics involved.
    altimeter.seaLevel = plane_->Owner().Position().y - height;
    RunFrames(1);
    EXPECT_EQ(altimeter.textAltitude->Text, text) << height;
  }
}

}  // namespace
}  // namespace vandrel
