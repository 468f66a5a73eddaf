/*
 * Builds the buttons, knobs and sticks from which a mode's controls are put together. A button is
 * made in layers: AddButtonFace draws it and adds caption, click and shortcut, then
 * AddTwoStateButton adds the behaviour and the on and off looks. A stick is a dish with a smaller
 * travel area inside it, and in that the knob.
 */
#include "content/player/controls/control_parts.h"

#include "content/player/player_sounds.h"
#include "player/widgets/input_echo.h"

namespace vandrel {

using namespace theme;

namespace {

template <class Kind>
Kind& AddTwoStateButton(Object& parent, const ButtonFace& face) {
  auto& button = AddButtonFace(parent, face).Add<Kind>();
  button.textureOn = face.Shown(true);
  button.textureOff = face.Shown(false);
  button.audioOn = PlayerSounds::Get().SwitchOn;
  button.audioOff = PlayerSounds::Get().SwitchOff;
  return button;
}

}  // namespace

// Offsets are given inwards, so x changes sign at a right-hand corner: {110, 110} from the bottom
// right becomes {-110, 110}. At the left or in the middle it is kept, and y is never turned.
Anchoring Spot(Vec2 corner, Vec2 offset, float size) {
  if (corner.x == 1) offset.x = -offset.x;
  return {corner, corner, anchor::kCentre, offset, Vec2(size)};
}

Label& AddCaption(Object& control, std::string text, float drop) {
  constexpr TextStyle kSmallPrint =
      OverScenery({.Face = Typeface::Bold, .Size = 13, .Wrap = false, .Tracking = 0.04f});
  return AddLabel(control, std::move(text), kSmallPrint,
                  {anchor::kBottom, anchor::kBottom, anchor::kTop, {0, -drop}, {120, 16}});
}

Object& AddButtonFace(Object& parent, const ButtonFace& face) {
  Object& button = AddImage(parent, face.Caption, face.Shown(false), face.Where).Owner();
  button.Add<Control>().Focusable = false;
  AddSpeaker(button, 0.35f, PlayerSounds::Get().SwitchOn);
  AddCaption(button, face.Caption);
  AddShortcut(button, face.Keys.Both());
  return button;
}

CtrlButton& AddToggleButton(Object& parent, const ButtonFace& face) {
  auto& button = AddTwoStateButton<CtrlButton>(parent, face);
  // A disabled button looks the same as one that is off.
  button.textureDesactivate = face.Shown(false);

  return button;
}

CtrlButtonPush& AddPushButton(Object& parent, const ButtonFace& face) {
  return AddTwoStateButton<CtrlButtonPush>(parent, face);
}

// The outer object is what a pad gets to move, and KnobEcho is on the face inside it, so touch and
// keys add up without overwriting each other's position.
Object& AddKnob(Object& parent, Vec2 size, Sprite face, std::function<Vec2()> keys, Vec2 reach) {
  Object& knob = AddArea(parent, "Knob", Anchoring::Centred(size));
  Object& shown = AddImage(knob, "Face", std::move(face), Anchoring::Centred(size)).Owner();
  if (keys) shown.Add<KnobEcho>(std::move(keys), reach);
  return knob;
}

CtrlPadXY& AddStick(Object& parent, std::string caption, const Anchoring& where,
                    const StickKeys& caps, std::function<Vec2()> keys) {
  constexpr float kRim = 30;  // takes presses too, and holds the keys
  Plate dish = Rounded(kGlass);
  dish.Fill.A = dish.FillBelow->A = 0.42f;
  Object& stick = AddImage(parent, "Stick", {.Back = dish}, where).Owner();
  AddCaption(stick, std::move(caption), 4);

  const auto way = [&](Vec2 direction, const char* icon, Key key, Key pad) {
    // Anchors run from 0 to 1, so the left way gives {0.1, 0.5}, a tenth of the way in.
    const Vec2 point = anchor::kCentre + direction * 0.4f;
    AddIcon(stick, icon, {point, point, anchor::kCentre, {0, -2}, Vec2(24)}, kMist);
    AddKeyCap(stick, {key, pad}, point);
  };
  way({-1, 0}, "chevron_left", caps.Left, Key::PadStickLeft);
  way({1, 0}, "chevron_right", caps.Right, Key::PadStickRight);
  way({0, 1}, "expand_less", caps.Up, Key::PadStickUp);
  way({0, -1}, "expand_more", caps.Down, Key::PadStickDown);

  const Plate ring{
      .Fill = kClear, .Radius = Plate::kRound, .EdgeWidth = 1.5f, .Edge = kWhite.WithAlpha(0.2f)};
  // Inset by 34 on each side, a dish of 176 leaves a travel of 108.
  Object& travel =
      AddImage(stick, "Travel", {.Back = ring}, Anchoring::Fill(Insets::All(kRim + 4))).Owner();
  auto& pad = stick.Add<CtrlPadXY>();
  pad.SliderArea = ElementOf(travel);
  pad.Pad = AddKnob(travel, Vec2(62), {.Back = Raised(kSky, kOcean, Plate::kRound)},
                    std::move(keys), Vec2(kRim));
  return pad;
}

}  // namespace vandrel
