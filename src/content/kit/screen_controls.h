#pragma once

#include <string>
#include <vector>

#include "content/kit/theme.h"

namespace vandrel {

enum class ButtonKind {
  Primary,  ///< the one thing that a screen invites
  Secondary,
  Positive,  ///< buys, collects, switches on
  Negative,  ///< gives up, quits
  Glass,     ///< stays out of the way, over the game
};

/// The face of a round button, also for a control of the game's that swaps its own sprites.
Sprite IconFace(std::string icon, ButtonKind kind = ButtonKind::Glass);

struct ButtonSettings {
  std::string
      Text;  ///< also names the object; with none, the button is round and named by its icon
  std::string Icon;
  ButtonKind Kind = ButtonKind::Secondary;
  std::vector<Key> Keys;
  Anchoring Where;  ///< with no size, the theme's
};

Button& AddButton(Object& parent, ButtonSettings settings);

/// Lets keys press the object while it is shown, and puts a key cap on its lower edge.
void AddShortcut(Object& control, std::vector<Key> keys);
/// Only the cap, for a key that the game reads by itself. It is centred on `point` of the parent.
KeyCap& AddKeyCap(Object& parent, std::vector<Key> keys, Vec2 point = anchor::kBottom);

/// A button with a card for a face, to be filled by the caller: a tile or a row of a list.
Button& AddCard(Object& parent, std::string name, Vec2 size);

/// A row for a column: an icon, a caption and a switch.
Toggle& AddToggle(Object& parent, std::string text, std::string icon);

struct SliderSettings {
  std::string Text;
  std::string Icon;
  float Min = 0;
  float Max = 1;
  std::vector<std::string> Stops;  ///< two or more captions make it step from one to the next
};

/// A row for a column: an icon, a caption and a track.
Slider& AddSlider(Object& parent, SliderSettings settings);

/// Add the items to the Content of what it returns, which lines them up and grows to hold them.
ScrollView& AddScrollList(Object& parent, ScrollAxis along, const Anchoring& where);

}  // namespace vandrel
