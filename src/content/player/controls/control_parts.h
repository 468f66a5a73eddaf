#pragma once

#include "content/kit/screen.h"
#include "content/player/controls/control_keys.h"
#include "player/widgets/ctrl_button.h"
#include "player/widgets/pads.h"

namespace vandrel {

// The pieces that every mode's controls are made of.

constexpr float kSmallButton = 48, kMediumButton = 66, kLargeButton = 92;
constexpr float kStickSize = 176;

/// A square of that size, centred `offset` in from a corner or the middle of the bottom edge.
Anchoring Spot(Vec2 corner, Vec2 offset, float size);

/// One round button.
struct ButtonFace {
  std::string Caption;  ///< also names the object
  std::string Icon;
  KeyPair Keys;
  Anchoring Where;
  ButtonKind Off = ButtonKind::Glass;
  ButtonKind On = ButtonKind::Positive;
  SharedTexture Picture;  ///< for what there is no icon of

  Sprite Shown(bool on) const {
    Sprite sprite = IconFace(Icon, on ? On : Off);
    sprite.Picture = Picture;
    return sprite;
  }
};

/// The picture, caption, key and click of a button, to which the caller adds its behaviour.
Object& AddButtonFace(Object& parent, const ButtonFace& face);
CtrlButton& AddToggleButton(Object& parent, const ButtonFace& face);
CtrlButtonPush& AddPushButton(Object& parent, const ButtonFace& face);

/// Small print under a control.
Label& AddCaption(Object& control, std::string text, float drop = 13);

/// A knob with a face that also moves with `keys`, by up to `reach`.
Object& AddKnob(Object& parent, Vec2 size, Sprite face, std::function<Vec2()> keys = {},
                Vec2 reach = {0, 0});

/// The keyboard's keys for the four ways of a stick; the gamepad's is always its left stick.
struct StickKeys {
  Key Left, Right, Up, Down;
};

/// `keys` gives what the keyboard and the gamepad add to it, which its knob shows.
CtrlPadXY& AddStick(Object& parent, std::string caption, const Anchoring& where,
                    const StickKeys& caps, std::function<Vec2()> keys);

}  // namespace vandrel
