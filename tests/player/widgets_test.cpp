/*
 * Works the on-screen controls with simulated fingers, keys and tilts, and checks the values they
 * report and the clicks they pass on. The tests start from the running stage of PlayerTest, and
 * those that need another mode's controls bring them up with Show. PointOf turns a share of a
 * widget's area into the screen point that hands_ presses. Config is shared with the widgets, so a
 * test sets its fields before the input or call that is to be judged by them.
 */
#include "player/input/input_gyro.h"
#include "player/mock_vehicles.h"
#include "player/player_test.h"
#include "player/widgets/ctrl_button.h"
#include "player/widgets/drive_pads.h"
#include "player/widgets/guarded_buttons.h"
#include "player/widgets/throttles.h"
#include "vehicles/cockpit/tool_radio.h"

namespace vandrel {

namespace {

class WidgetsTest : public PlayerTest {
 protected:
  /// Shows a mode's controls with no vehicle behind them.
  void Show(const Ref<Object>& group) {
    // The character's controls go away first, so that they are not on screen beside the new group.
    // The frame that follows lets the new group run once before a finger lands on it.
    Controls().CanvasCharacterControl->SetActive(false);
    group->SetActive(true);
    RunFrames(1);
  }

  /// `share` runs 0..1 across the element, and may lie outside it.
  static Vec2 PointOf(const Element& element, Vec2 share) {
    // A share of {2, 2} lands one whole width and height beyond the far corner, which is how a
    // drag past the edge is made.
    const Rect area = element.ScreenRect();
    return area.Min + area.Size() * share;
  }
};

TEST_F(WidgetsTest, OneFingerWalksWhileAnotherJumps) {
  const CtrlPadXY& stick = *Controls().ctrlJoystickChar;
  hands_.Down(PointOf(*stick.SliderArea, {0.5f, 0.5f}), 0);
  hands_.Move(PointOf(*stick.SliderArea, {2, 2}), 0);
  RunFor(1);
  // The drag is cut to a length of 1, so on the diagonal each axis reads 1 / √2, about 0.707.
  EXPECT_NEAR(stick.position.x, 0.707f, 0.01f);
  EXPECT_GT(Length(Feet()), 2);
  // Finger 1 presses while finger 0 still holds the stick, so the jump has to work without ending
  // the walk.
  hands_.Down(Hands::MiddleOf(*Controls().goJumpBTChar), 1);
  EXPECT_EQ(Player().Status, Status::Jumping);
  hands_.Up({0, 0}, 0);
  RunFor(1);
  EXPECT_EQ(stick.position, Vec2(0));
}

TEST_F(WidgetsTest, TheThrottleStaysOpenSpringsOutOfReverseAndOutlastsOnlyAPause) {
  Show(Controls().CanvasAirplaneControl);
  const CtrlThrottle& lever = *Controls().ctrlThrottle;
  hands_.Down(PointOf(*lever.SliderArea, {0.5f, 0.1f}));
  // Both readings fit a zero that lies a fifth of the way along: 0.1 is halfway back from there,
  // and 0.6 further down is halfway on to the end.
  EXPECT_NEAR(lever.positionY, -0.5f, 0.01f);
  hands_.Up({0, 0});
  EXPECT_EQ(lever.positionY, 0);

  hands_.Click(PointOf(*lever.SliderArea, {0.5f, 0.6f}));
  // The lever is set once, before the loop, so each pass starts from what the last one kept. The
  // playing step loses the value and therefore has to come last.
  for (const auto& [step, kept] :
       {std::pair{StepPaused, 0.5f}, {StepLowFpsPause, 0.5f}, {StepPlaying, 0.0f}}) {
    Config::Step = step;
    Controls().CanvasAllControl->SetActive(false);
    Controls().CanvasAllControl->SetActive(true);
    EXPECT_NEAR(lever.positionY, kept, 0.01f) << step;
  }
}

TEST_F(WidgetsTest, TheCollectiveKeepsToOneAxisAndSpringsBack) {
  Show(Controls().CanvasHeliControl);
  const CtrlThrottleXY& lever = *Controls().ctrlThrottleHeli;
  // The stronger axis wins and the other reads 0, but the last push, small and equal on both axes,
  // keeps both.
  for (const auto& [pushed, value] : {std::pair<Vec2, Vec2>{{0.2f, 0.8f}, {0, 0.8f}},
                                      {{-0.8f, 0.2f}, {-0.8f, 0}},
                                      {{0.25f, -0.25f}, {0.25f, -0.25f}}}) {
    // Maps -1..1 onto a share of 0..1, so a push of 0.8 lands at 0.9.
    hands_.Down(PointOf(*lever.SliderArea, (pushed + 1.0f) / 2.0f));
    EXPECT_LT(Distance(lever.position, value), 0.01f);
    hands_.Up({0, 0});
    EXPECT_EQ(lever.position, Vec2(0));
  }
}

TEST_F(WidgetsTest, SteeringBuildsUpRestartsOnTheOtherSideAndMovesForLeftHanders) {
  Show(Controls().CanvasCarControl);
  const CtrlPadCarX& wheel = *Controls().ctrlTurnCar;
  for (const bool left : {false, true}) {
    Config::leftHand = left;
    Controls().SetLeftMode();
    // Comparing with `left` itself checks both cases: past 640 for a left-hander, and not past it
    // otherwise.
    EXPECT_EQ(Hands::MiddleOf(wheel.Owner()).x > 640, left);
    hands_.Down(PointOf(ElementOf(wheel), {0.8f, 0.5f}));
    RunFrames(9);
    // Ten steps of 0.044, of which the press takes one and RunFrames nine.
    EXPECT_NEAR(wheel.position, 0.44f, 0.01f);
    hands_.Move(PointOf(ElementOf(wheel), {0.2f, 0.5f}));
    // One step from zero rather than from 0.44, since crossing over drops what had built up.
    EXPECT_NEAR(wheel.position, -0.044f, 0.01f);
    hands_.Up({0, 0});
    EXPECT_EQ(wheel.position, 0);
  }
}

TEST_F(WidgetsTest, AnArmedButtonIsSpentByThePlayerAndArmedOnlyByTheGame) {
  Show(Controls().CanvasHeliControl);
  Controls().SetActionHeliBT(ControlManager::HeliButtons::Rockets);
  CtrlButton& fire = *Controls().goActionHeliFireBT;
  // Drops the earlier subscribers, so that a click reaches the counter alone.
  fire.OnClick = {};
  int shots = 0;
  fire.OnClick.Subscribe(fire, [&](bool) { ++shots; });
  fire.SetState(true, true);
  EXPECT_EQ(shots, 0);
  // The first tap spends the button and the second finds it unarmed, hence one shot from two taps.
  hands_.Tap(Key::Space);
  hands_.Tap(Key::Space);
  EXPECT_EQ(shots, 1);

  // Armed again, so that only being disabled can explain the silence.
  fire.SetState(true, true);
  fire.SetEnabled(false);
  hands_.Tap(Key::Space);
  EXPECT_EQ(shots, 1) << "a disabled button, such as that of a fixed gear, is deaf";
}

TEST_F(WidgetsTest, TheBoostIsLetGoInAnyStep) {
  Player().ForceCharacterPos(ParkCar({5, 0, 0}));
  RunFor(2.5f);
  hands_.Do(KeyEvent{Key::Space, true});
  EXPECT_EQ(Config::Step, StepPlaying);
  Config::Step = StepPaused;
  // Were this release lost in the pause, the next press would find the boost still held, and Step
  // would stay at StepReady.
  hands_.Do(KeyEvent{Key::Space, false});
  // Only a boost that was let go can start play again.
  Config::Step = StepReady;
  hands_.Do(KeyEvent{Key::Space, true});
  EXPECT_EQ(Config::Step, StepPlaying);
}

TEST_F(WidgetsTest, ALongClickFiresOnlyAfterAFullUnbrokenHold) {
  Object& spot = AddArea(*Controls().CanvasAllControl, "Hold", Anchoring::Centred(Vec2(80)));
  // Stays inactive until its fill and subscriber are in place; the loop then shows it.
  spot.SetActive(false);
  auto& button = spot.Add<LongClickButton>();
  button.fillImage = AddImage(spot, "Fill", {});
  button.fillGo = button.fillImage->Owner();
  int fired = 0;
  button.onLongClick.Subscribe(button, [&] { ++fired; });
  // Totals run on from case to case. 0.9 s is too short, and 1.1 s counts for nothing if the
  // button is hidden before the finger lifts, so the click comes at the release and not when the
  // time is up.
  for (const auto& [seconds, shown, total] :
       {std::tuple{0.9f, true, 0}, {1.1f, false, 0}, {1.1f, true, 1}}) {
    spot.SetActive(true);
    hands_.Down(Hands::MiddleOf(spot));
    RunFor(seconds);
    spot.SetActive(shown);
    hands_.Up(Hands::MiddleOf(spot));
    EXPECT_EQ(fired, total);
  }
}

TEST_F(WidgetsTest, TiltIsMeasuredFromTheGripAtTheSwitchAndWrapsFaceDown) {
  InputGyro& gyro = *Controls().Owner().Get<InputGyro>();
  struct Tilt {
    Vec3 Grip, Now;
    float Pitch, Roll;
  };
  // An unchanged tilt reads 0 whatever the grip. In the second case y rises by 0.1 for a pitch of
  // 18 / 35, and the third goes far enough for both values to stop at -1.
  for (const Tilt& tilt : {Tilt{{0, -0.5f, -0.8f}, {0, -0.5f, -0.8f}, 0, 0},
                           Tilt{{0, -0.5f, -0.8f}, {0.2f, -0.4f, -0.8f}, 18 / 35.0f, 0.45f},
                           Tilt{{0, -0.5f, -0.8f}, {-0.9f, -0.9f, -0.1f}, -1, -1},
                           Tilt{{0, -0.05f, 1}, {0, 0.05f, 1}, 0, -0.45f}}) {
    // The grip has to arrive before SetPad, which takes the tilt of that moment as the zero.
    hands_.Do(TiltEvent{tilt.Grip});
    Config::PadMode = PadModeGyro;
    Controls().SetPad();
    hands_.Do(TiltEvent{tilt.Now});
    gyro.UpdateMe();
    EXPECT_NEAR(gyro.pitch, tilt.Pitch, 0.001f);
    EXPECT_NEAR(gyro.roll, tilt.Roll, 0.001f);
  }
  EXPECT_FALSE(Controls().ctrlPitchRoll->Owner().IsActiveSelf());
}

TEST_F(WidgetsTest, TheRadioChattersUntilThePlayerCutsItOff) {
  Show(Controls().CanvasAirplaneControl);
  const ToolRadio& radio = *Controls().myRadio;
  const auto on = [&] { return radio.onOff; };
  // Asserted, because cutting the radio off proves nothing unless it has come on by itself, twice.
  ASSERT_TRUE(RunUntil(41, on));
  ASSERT_TRUE(RunUntil(5, std::not_fn(on)));
  ASSERT_TRUE(RunUntil(41, on));
  hands_.Tap(Key::T);
  // Ninety seconds is over twice the longest wait allowed above, so a mere gap in the chatter
  // would have ended by then.
  EXPECT_FALSE(RunUntil(90, on));
}

}  // namespace

}  // namespace vandrel
