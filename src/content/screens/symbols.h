#pragma once

#include "content/kit/screen.h"
#include "ui/feedback.h"

// The pieces that several screens share.

namespace vandrel {

inline constexpr const char* kCoinIcon = "monetization_on";

Sprite IconSprite(std::string icon, Color ink = kWhite);
Sprite StarSprite(bool lit);

/// A row of that height, for a column.
Object& AddRow(Object& column, float height, float gap = theme::kGap);

/// Three stars side by side, in a box of their own.
StarRow AddStarRow(Object& parent, float star_size, Vec2 point = anchor::kCentre,
                   Vec2 offset = {0, 0});

/// The stars and coins, along the top edge from the corner `point` inwards by `inset`.
Balances AddBalances(Object& parent, Vec2 point, float inset = theme::kMargin);

/// Makes the object swell into place each time it is shown.
void PopIn(Object& object, float from_scale = 0.6f);

/// A button that calls `action` (a method of `owner`, or anything callable).
template <class Owner, class Action>
Button& AddAction(Object& parent, ButtonSettings settings, Owner& owner, Action action) {
  Button& button = AddButton(parent, std::move(settings));
  button.Clicked.Subscribe(owner, action);
  return button;
}

inline Anchoring Sized(float width, float height = theme::kControlHeight) {
  return Anchoring::Centred({width, height});
}

}  // namespace vandrel
