/*
 * Works the kit's dialog and text prompt through the canvas as a player would. The dialog is laid
 * out again at several window sizes and its controls are hit-tested; the prompt is built first,
 * then follows a text entry from typing to the click that ends it.
 */
#include "content/kit/screen.h"

#include "platform/canvas/canvas_test.h"

namespace vandrel {
namespace {

using ScreenKitTest = CanvasTest;

TEST_F(ScreenKitTest, EveryControlOfADialogCanBePressedInAnyWindow) {
  const DialogParts dialog = AddDialog(screen_, {.Title = "OPTIONS", .Icon = "settings"});
  AddText(dialog.Body,
          "A text that is long enough to need a second line, and so to push the rest down.");
  AddToggle(dialog.Body, "Sound", "volume_up");
  AddSlider(dialog.Body, {.Text = "Graphics", .Icon = "tune", .Stops = {"Low", "High"}});
  AddButton(dialog.Buttons, {.Icon = "home"});
  AddButton(dialog.Buttons, {.Text = "BACK", .Keys = {Key::Escape}});

  for (const Int2 size : {Int2(960, 540), Int2(1024, 768), Int2(2560, 1080), Int2(3840, 2160)}) {
    Application::Get().ScreenSize = size;
    // The new size takes effect only as frames run, so rectangles are read after this.
    RunFor(0.3f);
    const Rect panel = ElementOf(*dialog.Body.Parent()).ScreenRect();
    EXPECT_TRUE((Rect{{0, 0}, size}.Contains(panel.Min) && Rect{{0, 0}, size}.Contains(panel.Max)));
    for (const Control* control : dialog.Root.GetAllBelow<Control>()) {
      const Rect area = ElementOf(*control).ScreenRect();
      // Probing just inside two opposite corners finds a control that is partly covered or runs
      // out of the panel, which its middle alone could miss.
      for (const Vec2 pixel : {area.Min + 1.0f, area.Max - 1.0f}) {
        EXPECT_TRUE(panel.Contains(pixel));
        EXPECT_EQ(Canvas::ObjectAt(pixel), &control->Owner());
      }
    }
  }
}

TEST_F(ScreenKitTest, TheTextPromptHidesAPasswordAndCanBeAnsweredByPointer) {
  const TextEntryView& prompt = AddTextPrompt(screen_);
  const auto entry = Input::OpenTextEntry({.Placeholder = "Password", .Masked = true});
  hands_.Do(TextEvent{"né"});
  RunFor(0.3f);
  // The é takes two bytes in UTF-8 yet must give one dot, so two characters show as two dots
  // before the caret.
  EXPECT_THAT(prompt.Typed->Text, testing::StartsWith("••|"));

  hands_.Click(Hands::MiddleOf(*prompt.Window->FindChild("OK")));
  RunFrames(1);
  EXPECT_EQ(entry->Status, TextEntry::State::Done);
  EXPECT_FALSE(prompt.Window->IsActive());
}

}  // namespace
}  // namespace vandrel
