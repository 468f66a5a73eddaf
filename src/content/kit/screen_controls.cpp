/*
 * Assembles buttons, cards, switches, sliders and scrolling lists from images, labels and plain
 * areas, and wires their components to those parts. A control's component sits on the same object
 * as its face. Switches and sliders share a card with an icon and a caption, to which they add
 * their moving parts. Limits and parts are assigned before the first value is set, and callers get
 * the component back to subscribe to or adjust.
 */
#include "content/kit/screen_controls.h"

#include "content/kit/screen_parts.h"

namespace vandrel {
namespace {

using namespace theme;

constexpr float kIconShare = 0.58f;
constexpr float kKeyCapHeight = 22;
constexpr float kRowInset = 16;
constexpr float kRowIcon = 28;
constexpr Vec2 kSwitchSize{64, 34};
constexpr float kKnobSize = 28;
constexpr float kTrackHeight = 10;
constexpr float kTrackStart = 0.48f;  ///< as a share of the row
constexpr float kTrackEndInset = 44;  ///< leaves room for the last stop's caption
constexpr float kListInset = 10;      ///< leaves room for an item's focus ring inside the clip
constexpr float kThumbWidth = 5;

constexpr Plate kKnob = Raised(kWhite, Color::Hex(0xDCE9F7), Plate::kRound);

// Without a default, a compiler that checks switches over enums can point out a kind added later.
// Glass, and a value outside the enum, fall through to the return at the end.
Plate FaceOf(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::Primary:
      return Raised(kSun, kAmber);
    case ButtonKind::Secondary:
      return Raised(kSky, kOcean);
    case ButtonKind::Positive:
      return Raised(kLeaf.Shaded(0.92f), kForest);
    case ButtonKind::Negative:
      return Raised(kCoral, kBrick);
    case ButtonKind::Glass:
      break;
  }
  return kGlass;
}

Color InkOn(ButtonKind kind) { return kind == ButtonKind::Primary ? kNight : kWhite; }

template <class Kind>
Kind& AddControl(Object& parent, std::string name, Sprite face, const Anchoring& where) {
  // Read before the face is moved away below. The face must have a back plate, as its corner
  // radius also shapes the control's look.
  const float radius = face.Back->Radius;
  Kind& control = AddImage(parent, std::move(name), std::move(face), where).Owner().Add<Kind>();
  control.Look = LookOf(radius);
  return control;
}

/// A card with an icon and a caption, to which the caller adds the moving parts.
template <class Kind>
Kind& AddOptionRow(Object& parent, std::string text, std::string icon, float height,
                   Anchoring caption) {
  // The text serves twice, so it is copied here as the object's name and moved only into the
  // label.
  Kind& control = AddControl<Kind>(parent, text, {.Back = kCard}, Anchoring::AlongTop(height));
  control.Look.PressedScale = 1;
  AddIcon(control.Owner(), std::move(icon),
          Anchoring::At(anchor::kLeft, {kRowInset, 0}, Vec2(kRowIcon)), kSky);
  AddLabel(control.Owner(), std::move(text), Aligned(kBody, anchor::kLeft), caption);
  return control;
}

Anchoring CaptionUpTo(float share, float inset) {
  // The inset counts from `share` of the row, not from its end. A toggle passes 1 and keeps clear
  // of its switch; a slider passes 0.48 and stops where its track begins.
  Anchoring where = Anchoring::Fill({.Left = kRowInset + kRowIcon + kGap, .Right = inset});
  where.AnchorMax.x = share;
  return where;
}

Object& AddSwitchFace(Object& row, bool on) {
  const Plate lit{.Fill = kLeaf, .FillBelow = kForest, .Radius = Plate::kRound};
  Object& face = AddImage(row, on ? "On" : "Off", {.Back = on ? lit : kGroove},
                          Anchoring::At(anchor::kRight, {-kRowInset, 0}, kSwitchSize))
                     .Owner();
  // Half of 34 - 28 leaves 3 units round the knob. On the right the offset turns negative to point
  // inwards.
  const float inset = (kSwitchSize.y - kKnobSize) / 2;
  Image& knob = AddImage(face, "Knob", {.Back = kKnob},
                         Anchoring::At(on ? anchor::kRight : anchor::kLeft,
                                       {on ? -inset : inset, 0}, Vec2(kKnobSize)));
  knob.Tint = on ? kWhite : kMist;
  return face;
}

}  // namespace

Sprite IconFace(std::string icon, ButtonKind kind) {
  return {.Back = Rounded(FaceOf(kind)),
          .Icon = std::move(icon),
          .IconShare = kIconShare,
          .IconInk = InkOn(kind)};
}

Button& AddButton(Object& parent, ButtonSettings settings) {
  const bool round = settings.Text.empty();
  Anchoring& where = settings.Where;
  // A size of 0 is a gap to fill only when both anchors coincide. Between separate anchors it is a
  // real value, meaning the full span, and must be left alone.
  if (where.Size == Vec2(0) && where.AnchorMin == where.AnchorMax) {
    where.Size = round ? Vec2(kControlHeight) : kButtonSize;
  }
  Button& button =
      round
          ? AddControl<Button>(parent, settings.Icon, IconFace(settings.Icon, settings.Kind), where)
          : AddControl<Button>(parent, settings.Text, {.Back = FaceOf(settings.Kind)}, where);
  if (!round) {
    TextStyle style = Inked(kAction, InkOn(settings.Kind));
    // Text follows the button's height, but not below three quarters: a button half as high as a
    // standard control still gets 0.75.
    style.Size *= std::max(where.Size.y / kControlHeight, 0.75f);
    // Dark ink on the primary face goes without a shadow.
    if (style.Ink == kWhite) {
      style.ShadowOffset = {0, -1.5f};
      style.ShadowInk = kNight.WithAlpha(0.35f);
    }
    // The icon becomes markup inside the label, so it is laid out with the text as one line.
    const std::string icon = settings.Icon.empty() ? "" : fmt::format("<icon={}> ", settings.Icon);
    AddLabel(button.Owner(), icon + settings.Text, style,
             Anchoring::Fill(Insets::Sides(kRowInset, 0)));
  }
  // A button without keys of its own gets just a hint with the confirm keys, marked for when it
  // has focus, and no shortcut. With keys, the cap and the shortcut are added together.
  if (settings.Keys.empty()) {
    AddKeyCap(button.Owner(), {Key::Enter, Key::PadA}).WhileFocused = true;
  } else {
    AddShortcut(button.Owner(), std::move(settings.Keys));
  }
  return button;
}

void AddShortcut(Object& control, std::vector<Key> keys) {
  // Copied here because the next line moves the list. Both take the same keys, so the cap shows
  // what the shortcut listens for.
  control.Add<Shortcut>().Keys = keys;
  AddKeyCap(control, std::move(keys));
}

KeyCap& AddKeyCap(Object& parent, std::vector<Key> keys, Vec2 point) {
  // One point serves as both anchors, so the cap keeps its fixed size and is centred on that spot,
  // 2 units off.
  Object& object =
      AddArea(parent, "Key", {point, point, anchor::kCentre, {0, -2}, Vec2(kKeyCapHeight)});
  // Otherwise a row or column that carries a cap would make room for it as one of its items.
  ElementOf(object).IgnoresLayout = true;
  KeyCap& cap = object.Add<KeyCap>();
  cap.Keys = std::move(keys);
  cap.KeyPlate = {.Fill = kWhite,
                  .FillBelow = Color::Hex(0xD5E3F3),
                  .Radius = 6,
                  .EdgeWidth = 1.5f,
                  .Edge = kNavy};
  // Derived from the key plate, so it must come after the plate's fields are set.
  cap.PadPlate = Rounded(cap.KeyPlate);
  cap.Style = {.Face = Typeface::Bold, .Size = 13, .Ink = kNight};
  return cap;
}

Button& AddCard(Object& parent, std::string name, Vec2 size) {
  Button& card =
      AddControl<Button>(parent, std::move(name), {.Back = kCard}, Anchoring::Centred(size));
  card.Look.PressedScale = 0.98f;
  return card;
}

Toggle& AddToggle(Object& parent, std::string text, std::string icon) {
  Toggle& toggle = AddOptionRow<Toggle>(parent, std::move(text), std::move(icon), kControlHeight,
                                        CaptionUpTo(1, kRowInset + kSwitchSize.x + kGap));
  toggle.ShownWhenOn = AddSwitchFace(toggle.Owner(), true);
  toggle.ShownWhenOff = AddSwitchFace(toggle.Owner(), false);
  // Comes last, once both faces exist, so that the toggle starts in a definite state.
  toggle.SetOn(false);
  return toggle;
}

Slider& AddSlider(Object& parent, SliderSettings settings) {
  // A single stop has no distance to a next one, and the division by `steps` below would be by 0.
  // It is treated as no stops, and its caption is not shown.
  const bool stepped = settings.Stops.size() > 1;
  const float caption_height = stepped ? kCaption.Size * kCaption.LineHeight : 0;
  // The row grows by half the captions' height and the track rises by the same half, so track and
  // captions together stay roughly centred.
  Slider& slider = AddOptionRow<Slider>(parent, std::move(settings.Text), std::move(settings.Icon),
                                        kControlHeight + caption_height / 2,
                                        CaptionUpTo(kTrackStart, kKnobSize));
  slider.Min = settings.Min;
  slider.Max = settings.Max;

  // The anchors span from 0.48 of the row to its right edge. The negative width takes 44 off that,
  // and the left pivot makes it come off the right end.
  Object& track = AddImage(slider.Owner(), "Track", {.Back = kGroove},
                           {{kTrackStart, 0.5f},
                            anchor::kRight,
                            anchor::kLeft,
                            {0, caption_height / 2},
                            {-kTrackEndInset, kTrackHeight}})
                      .Owner();
  const Plate filled{.Fill = kSun, .FillBelow = kAmber, .Radius = Plate::kRound};
  slider.Track = ElementOf(track);
  slider.Filled = ElementOf(AddImage(track, "Filled", {.Back = filled}));
  slider.Knob =
      ElementOf(AddImage(track, "Knob", {.Back = kKnob}, Anchoring::Centred(Vec2(kKnobSize))));

  if (stepped) {
    const auto steps = static_cast<float>(settings.Stops.size() - 1);
    // Counts the gaps, not the stops: five stops from 0 to 1 give steps of 0.25.
    slider.Step = (settings.Max - settings.Min) / steps;
    for (size_t i = 0; i < settings.Stops.size(); ++i) {
      // A share of the track rather than a distance, so captions stay under their stops at any
      // width: the second of five sits at 0.25. They hang 16 below the centre line, 2 clear of the
      // knob's radius of 14.
      const Vec2 stop{static_cast<float>(i) / steps, 0.5f};
      AddLabel(track, settings.Stops[i], kCaption,
               {stop, stop, anchor::kTop, {0, -kKnobSize / 2 - 2}, {0, caption_height}});
    }
  }
  // Needs the limits, the step and the parts above to be in place.
  slider.SetValue(settings.Min);
  return slider;
}

ScrollView& AddScrollList(Object& parent, ScrollAxis along, const Anchoring& where) {
  Object& window = AddArea(parent, "List", where);
  ElementOf(window).ClipsChildren = true;
  ScrollView& view = window.Add<ScrollView>();
  view.Along = along;

  const bool vertical = along == ScrollAxis::Vertical;
  // The items start without length along the scrolling axis and take it from their children
  // through HugsChildren, while across it they span the window.
  Object& items =
      AddArea(window, "Items",
              vertical ? Anchoring::AlongTop(0)
                       : Anchoring{anchor::kBottomLeft, anchor::kTopLeft, anchor::kLeft});
  Layout& layout = vertical ? MakeColumn(items) : MakeRow(items);
  layout.HugsChildren = true;
  // The side next to the thumb gets 5 more, 15 in total, so that items do not lie beneath it.
  layout.Padding = Insets::All(kListInset);
  (vertical ? layout.Padding.Right : layout.Padding.Bottom) += kThumbWidth;
  view.Content = ElementOf(items);

  const Anchoring side{anchor::kBottomRight,
                       anchor::kTopRight,
                       anchor::kRight,
                       {0, 0},
                       {kThumbWidth, -2 * kListInset}};
  // A child of the window rather than of the items, so it stays put while they scroll. It is
  // shortened by the list's inset at both ends.
  Object& rail =
      AddArea(window, "Rail",
              vertical ? side : Anchoring::AlongBottom(kThumbWidth, Insets::Sides(kListInset, 0)));
  const Plate thumb{.Fill = kMist.WithAlpha(0.6f), .Radius = Plate::kRound};
  view.Thumb = ElementOf(AddImage(rail, "Thumb", {.Back = thumb}));
  return view;
}

}  // namespace vandrel
