/*
 * Checks how keys and gamepad buttons reach controls on a canvas: through shortcuts, and through a
 * focus that moves within the topmost dialog. Tests build a screen, send key events with hands_
 * and compare the name of the focused object, the letters a Listener wrote or the key that a cap
 * shows. Whether a key is still left for the game is read from Input.
 */
#include "platform/canvas/canvas_test.h"

namespace vandrel {
namespace {

class CanvasKeysTest : public CanvasTest {
 protected:
  static std::string Focused() { return Canvas::Focused() ? Canvas::Focused()->Name() : ""; }
};

TEST_F(CanvasKeysTest, WithNoModalTheArrowsAndEnterBelongToTheGame) {
  Button& button = AddButton(screen_, {.Text = "GEAR"});
  Listener& listener = button.Owner().Add<Listener>();
  // The click selects the button, so the keys that follow would act on it if selection alone were
  // enough. The listener must hear no more than this click.
  hands_.Click(button);
  for (const Key key : {Key::Enter, Key::Left, Key::PadA}) {
    hands_.Do(KeyEvent{key});
    EXPECT_TRUE(Input::Pressed(key));
  }
  EXPECT_EQ(listener.Heard, "duc");
}

TEST_F(CanvasKeysTest, AShortcutHoldsItsControlOnlyWhileThatIsInReach) {
  Listener& brake = AddListener(screen_, Square({0, 0}));
  AddShortcut(brake.Owner(), {Key::Escape, Key::PadX});
  // The press and the release are sent apart, since the control is held for as long as the key is.
  hands_.Do(KeyEvent{Key::Escape});
  EXPECT_EQ(brake.Heard, "d");
  EXPECT_FALSE(Input::BackPressed()) << "one press must not act twice";
  hands_.Do(KeyEvent{Key::Escape, false});
  EXPECT_EQ(brake.Heard, "duc");

  brake.Owner().SetActive(false);
  // The control is out of reach in two ways: first switched off, then behind a dialog. Neither tap
  // may add a letter.
  hands_.Tap(Key::PadX);
  brake.Owner().SetActive(true);
  AddDialog(screen_, {.Title = "PAUSE"});
  hands_.Tap(Key::PadX);
  EXPECT_EQ(brake.Heard, "duc");
}

TEST_F(CanvasKeysTest, ACapShowsTheKeyOfTheDeviceInUse) {
  const KeyCap& cap = AddKeyCap(screen_, {Key::PadY, Key::G});
  EXPECT_EQ(cap.ShownKey(), Key::G);
  // This button is not on the cap; using any of the gamepad is enough to change the key shown.
  hands_.Tap(Key::PadB);
  EXPECT_EQ(cap.ShownKey(), Key::PadY);
  // A finger has no key to press, so the cap shows none.
  hands_.Down({0, 0}, 0);
  EXPECT_EQ(cap.ShownKey(), std::nullopt);
}

TEST_F(CanvasKeysTest, AnEnterCapShowsOnlyWhereEnterWouldGo) {
  const DialogParts dialog = AddDialog(screen_, {.Title = "MENU"});
  Button& play = AddButton(dialog.Buttons, {.Text = "PLAY", .Keys = {Key::Enter, Key::PadA}});
  AddButton(dialog.Buttons, {.Text = "SHOP"});
  RunFor(0.3f);
  const KeyCap& cap = *play.Owner().GetBelow<KeyCap>();
  EXPECT_EQ(cap.ShownKey(), Key::Enter);
  hands_.Tap(Key::Right);
  ASSERT_EQ(Focused(), "SHOP");
  // Enter would now press SHOP, so a cap promising it for PLAY would mislead.
  EXPECT_EQ(cap.ShownKey(), std::nullopt);
  hands_.Tap(Key::Left);
  EXPECT_EQ(cap.ShownKey(), Key::Enter);
}

TEST_F(CanvasKeysTest, TheFocusWalksTheTopModalAndComesBackToWhereItWas) {
  // This button stands at the bottom of the window, behind the dialog, so the walk also shows that
  // Down does not leave the dialog.
  AddButton(screen_, {.Text = "BEHIND", .Where = Square({600, 0})});
  const DialogParts pause = AddDialog(screen_, {.Title = "PAUSE"});
  Slider& slider = AddSlider(pause.Body, {.Text = "Volume", .Icon = "tune"});
  AddToggle(pause.Body, "Tilt", "screen_rotation").Interactable = false;
  for (const char* text : {"QUIT", "RETRY", "RESUME"}) AddButton(pause.Buttons, {.Text = text});
  RunFor(0.3f);

  // Up passes over Tilt, which cannot be used. Right changes the slider and leaves the focus
  // there, and a move with nothing further in its direction stays put.
  const std::pair<Key, const char*> walk[] = {{Key::Up, "Volume"},    {Key::Right, "Volume"},
                                              {Key::Enter, "Volume"}, {Key::PadDown, "RETRY"},
                                              {Key::Down, "RETRY"},   {Key::PadStickLeft, "QUIT"},
                                              {Key::Left, "QUIT"}};
  for (const auto& [key, focus] : walk) {
    hands_.Tap(key);
    EXPECT_EQ(Focused(), focus);
  }
  // The single Right moved the slider to 0.1; the keys pressed on the buttons later did not touch
  // it.
  EXPECT_FLOAT_EQ(slider.Value(), 0.1f);

  const DialogParts confirm = AddDialog(screen_, {.Title = "SURE?"});
  // Hidden until QUIT opens it, so that it is not yet the topmost dialog. The walk ended on QUIT,
  // which is the button found by Focused on the next line.
  confirm.Root.SetActive(false);
  Canvas::Focused()->Get<Button>()->Clicked.Subscribe(screen_,
                                                      [&] { confirm.Root.SetActive(true); });
  AddButton(confirm.Buttons, {.Text = "NO"}).Clicked.Subscribe(screen_, [&] {
    confirm.Root.SetActive(false);
  });
  hands_.Tap(Key::PadA);
  EXPECT_EQ(Focused(), "NO");
  hands_.Tap(Key::Enter);
  EXPECT_EQ(Focused(), "QUIT");
}

TEST_F(CanvasKeysTest, AHeldArrowWalksAListToItsEndKeepingTheFocusInView) {
  const DialogParts dialog = AddDialog(screen_, {.Title = "MISSIONS"});
  ScrollView& list = AddScrollList(dialog.Body, ScrollAxis::Vertical, Anchoring::AlongTop(200));
  for (int i = 0; i < 10; ++i) AddCard(list.Content->Owner(), std::to_string(i), {0, 60});
  AddButton(dialog.Buttons, {.Text = "GO"});
  RunFor(0.3f);

  std::string visited;
  // The key is never released, so the steps after the first come from its repeating.
  hands_.Do(KeyEvent{Key::Down});
  // The limit of 150 frames ends the test if the focus never gets to GO.
  for (int frame = 0; frame < 150 && Focused() != "GO"; ++frame, RunFrames(1)) {
    // The focus rests on a card for several frames, and a name is added only when it differs from
    // the last.
    if (!visited.ends_with(Focused())) visited += Focused();
    // Ten cards of 60 do not fit into 200. A card scrolled out of view would be clipped, and
    // another object or none would be found at its middle.
    EXPECT_EQ(Canvas::ObjectAt(Hands::MiddleOf(*Canvas::Focused())), Canvas::Focused());
  }
  EXPECT_EQ(visited, "123456789");
  EXPECT_EQ(Focused(), "GO");
}

}  // namespace
}  // namespace vandrel
