/*
 * Posts raw device events and checks what the game reads from Input once a frame has taken them
 * in. The fixture binds one axis to keys and a stick, another to pointer travel, and names the
 * back and ignored keys. Posted events wait for the next frame, so tests either post several and
 * then run frames, or let hands_ deliver one and read the result.
 */
#include "platform/input.h"

#include "support/hands.h"
#include "support/scene_test.h"

namespace vandrel {
namespace {

class InputTest : public SceneTest {
 protected:
  InputTest() {
    Input::Bind({.Axes = {{.Name = "Horizontal",
                           .Negative = {Key::A},
                           .Positive = {Key::D},
                           .KeyRise = 2,
                           .Pad = {{PadAxis::LeftX}},
                           .DeadZone = 0.2f},
                          {.Name = "Mouse X", .Motion = PointerMotion::X}},
                 .Back = {Key::Escape, Key::PadB},
                 .Ignored = {Key::P}});
  }

  Hands hands_{runtime_};
};

TEST_F(InputTest, ATapShorterThanAFrameIsSeenForExactlyOneFrame) {
  Input::Post(KeyEvent{Key::Escape, true});
  Input::Post(KeyEvent{Key::Escape, false});
  // Nothing has changed yet, because the two events are still queued. The next frame takes both,
  // so the key counts as pressed and released in it without being held.
  EXPECT_FALSE(Input::BackPressed());
  RunFrames(1);
  EXPECT_TRUE(Input::BackPressed());
  EXPECT_TRUE(Input::Released(Key::Escape));
  EXPECT_FALSE(Input::Held(Key::Escape));
  RunFrames(1);
  EXPECT_FALSE(Input::BackPressed());

  hands_.Do(KeyEvent{Key::P});
  EXPECT_FALSE(Input::Held(Key::P));
}

TEST_F(InputTest, KeysRampAnAxisInRealTimeAndReverseFromZero) {
  Time::SetScale(0);
  Input::Post(KeyEvent{Key::D});
  // Time is scaled to zero, so only real time can move the axis: 0.25 s at a KeyRise of 2 gives
  // 0.5.
  RunFor(0.25f, 120);
  EXPECT_NEAR(Input::Axis("Horizontal"), 0.5f, 0.01f);

  Input::Post(KeyEvent{Key::D, false});
  // Sinking from 0.5 at 2 a second would take a quarter of a second, so a negative value this soon
  // means the axis jumped to zero first.
  hands_.Do(KeyEvent{Key::A});
  EXPECT_LT(Input::Axis("Horizontal"), 0);
  hands_.Do(ReleaseAllEvent{});
  RunFor(0.5f);
  EXPECT_EQ(Input::Axis("Horizontal"), 0);
}

TEST_F(InputTest, AStickHasADeadZoneAndStillReachesItsEnds) {
  // The range beyond the dead zone is stretched to the full span: (0.6 - 0.2) / (1 - 0.2) = 0.5,
  // and 0.19 counts as nothing.
  for (const auto& [raw, value] : {std::pair{0.19f, 0.0f}, {0.6f, 0.5f}, {-1.0f, -1.0f}}) {
    hands_.Do(PadAxisEvent{PadAxis::LeftX, raw});
    EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), value);
  }
}

TEST_F(InputTest, ATriggerIsAKeyThatDoesNotChatter) {
  int presses = 0;
  // The dip to 0.55 must not release the key, or the second 0.65 would count as a third press.
  // Only the drop to 0.1 lets go, so 0.9 presses again.
  for (const float pull : {0.3f, 0.65f, 0.55f, 0.65f, 0.1f, 0.9f}) {
    hands_.Do(PadAxisEvent{PadAxis::RightTrigger, pull});
    presses += Input::Pressed(Key::PadRightTrigger);
  }
  EXPECT_EQ(presses, 2);
}

TEST_F(InputTest, AnUnpluggedGamepadLetsGoOfOnlyWhatItHeld) {
  // Two gamepads hold the same button, so it stays down until the second one goes too.
  Input::Post(KeyEvent{Key::PadA, true, 1});
  Input::Post(KeyEvent{Key::PadA, true, 2});
  hands_.Do(PadAxisEvent{PadAxis::LeftX, 1, 1});
  EXPECT_EQ(Input::LastDevice(), InputDevice::Gamepad);

  hands_.Do(PadConnectionEvent{1, false});
  EXPECT_EQ(Input::Axis("Horizontal"), 0);
  EXPECT_TRUE(Input::Held(Key::PadA));
  hands_.Do(PadConnectionEvent{2, false});
  EXPECT_TRUE(Input::Released(Key::PadA));
  EXPECT_FALSE(Input::HasGamepad());
  EXPECT_EQ(Input::LastDevice(), InputDevice::Keyboard);
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePrimaryPointer) {
  hands_.Down({500, 100}, 0);
  EXPECT_TRUE(Input::PointerPressed());
  EXPECT_EQ(Input::Axis("Mouse X"), 0) << "landing is not travel";

  hands_.Down({900, 100}, 1);
  EXPECT_FALSE(Input::PointerPressed());
  hands_.Move({530, 100}, 0);
  // The finger went from 500 to 530, and 30 units of travel read as 3 on the axis.
  EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 3);
  hands_.Up({900, 100}, 1);
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), Vec2(530, 100));
}

TEST_F(InputTest, ATextEntryKeepsTheKeyboardUntilItEnds) {
  auto entry = Input::OpenTextEntry({});
  Input::Post(TextEvent{"café"});
  // The last letter takes two bytes in UTF-8, and one Backspace must remove both.
  Input::Post(KeyEvent{Key::Backspace});
  hands_.Do(KeyEvent{Key::D});
  EXPECT_FALSE(Input::Held(Key::D));
  hands_.Tap(Key::Enter);
  EXPECT_EQ(entry->Status, TextEntry::State::Done);
  EXPECT_EQ(entry->Text, "caf");

  entry = Input::OpenTextEntry({});
  hands_.Do(KeyEvent{Key::Escape});
  EXPECT_EQ(entry->Status, TextEntry::State::Cancelled);
  EXPECT_FALSE(Input::BackPressed());

  // The returned entry is dropped at once, and an entry without an owner must not go on swallowing
  // keys.
  Input::OpenTextEntry({});
  hands_.Do(KeyEvent{Key::D});
  EXPECT_TRUE(Input::Held(Key::D)) << "nobody waits for that entry";
}

}  // namespace
}  // namespace vandrel
