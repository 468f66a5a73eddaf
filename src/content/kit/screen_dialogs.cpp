/*
 * Builds modal dialogs as a tree: a scrim over the whole window holds a panel, which holds a
 * banner, a body and a row of buttons. AddDialog sets up the tree and hands back the parts for its
 * caller to fill. AddTextPrompt fills one for typing, and its buttons post key events instead of
 * touching the text themselves.
 */
#include "content/kit/screen_dialogs.h"

#include "content/kit/screen_controls.h"
#include "content/kit/screen_parts.h"

namespace vandrel {
namespace {

using namespace theme;

constexpr float kBannerHeight = 68;
constexpr float kPadding = 28;
constexpr Plate kScrim{.Fill = kNight.WithAlpha(0.4f)};

/// The title rides on the panel's top edge.
Label& AddBanner(Object& panel, const DialogSettings& settings) {
  const Anchoring where{anchor::kTop, anchor::kTop, anchor::kCentre, {0, 0}, Vec2(kBannerHeight)};
  Object& banner =
      AddImage(panel, "Banner", {.Back = Rounded(settings.Banner, kPanelRadius - 4)}, where)
          .Owner();
  // Without this the panel's column would stack the banner above the body instead of leaving it
  // astride the edge.
  ElementOf(banner).IgnoresLayout = true;
  Layout& row = MakeRow(banner);
  row.Padding = Insets::Sides(2 * kMargin, 0);
  row.HugsChildren = true;
  if (!settings.Icon.empty())
    AddIcon(banner, settings.Icon, Anchoring::Centred(Vec2(kTitle.Size + 4)));
  return AddText(banner, settings.Title, kTitle);
}

}  // namespace

DialogParts AddDialog(Object& parent, const DialogSettings& settings) {
  // A little over the window's edge, so that no smoothed border shows.
  Object& root = AddPanel(parent, settings.Title, Anchoring::Fill(Insets::All(-2)), kScrim);
  root.Add<Modal>();
  root.Add<Entrance>();

  // The banner sticks out 34 above the panel, so a shift of half that, 17, centres the two
  // together. The height of 0 is left to the column, which hugs its children.
  Object& panel = AddPanel(
      root, "Panel", Anchoring::At(anchor::kCentre, {0, -kBannerHeight / 4}, {settings.Width, 0}));
  panel.Add<Entrance>().FromScale = 0.92f;
  Layout& column = MakeColumn(panel, kMargin);
  // The last inset clears the 34 of the banner that hang inside the panel, plus a margin.
  column.Padding = {kPadding, kPadding, kPadding, kBannerHeight / 2 + kMargin};
  column.HugsChildren = true;

  Label& title = AddBanner(panel, settings);
  Object& body = AddArea(panel, "Body", Anchoring::AlongTop(0));
  MakeColumn(body).HugsChildren = true;
  Object& buttons = AddArea(panel, "Buttons", Anchoring::AlongBottom(kControlHeight));
  MakeRow(buttons, 1.5f * kGap);
  return {root, title, body, buttons};
}

TextEntryView& AddTextPrompt(Object& parent) {
  Object& holder = AddArea(parent, "TextPrompt");
  const DialogParts dialog = AddDialog(holder, {.Title = "TYPE", .Icon = "keyboard"});
  dialog.Root.SetActive(false);

  // The view sits on the holder, outside the root, so switching the root off does not switch off
  // the view.
  TextEntryView& view = holder.Add<TextEntryView>();
  view.Window = dialog.Root;
  view.Prompt = AddText(dialog.Body, "");
  Object& field = AddPanel(dialog.Body, "Field", Anchoring::AlongTop(kControlHeight),
                           Rounded(kGroove, kRadius));
  view.Typed = AddLabel(field, "", kFigure, Anchoring::Fill(Insets::Sides(kGap, 0)));

  // An open entry has the keyboard to itself, so the buttons answer it as the keys would.
  const auto answer_with = [&](Key key, ButtonSettings settings) {
    Button& button = AddButton(dialog.Buttons, std::move(settings));
    button.Focusable = false;
    // Only a cap: a shortcut would turn the key into a click, and the click would post the same
    // key again.
    AddKeyCap(button.Owner(), {key});
    button.Clicked.Subscribe(view, [key] {
      Input::Post(KeyEvent{key, true});
      Input::Post(KeyEvent{key, false});
    });
  };
  answer_with(Key::Escape, {.Text = "CANCEL"});
  answer_with(Key::Enter, {.Text = "OK", .Kind = ButtonKind::Primary});
  return view;
}

}  // namespace vandrel
