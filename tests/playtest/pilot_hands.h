#pragma once

#include <functional>

#include "content/player/controls/control_keys.h"
#include "platform/input.h"

// The pilots' hands. A pilot says where it wants each stick and trigger and which buttons held,
// and these pass its wants on to the game. With a gamepad they arrive at once. At the keyboard they
// arrive as a person's would: each stick or trigger becomes its pair of keys, worked on and off;
// a decision is taken at most ten times a second and holds each key it presses for at least a
// tenth of a second; and each acts on what the pilot wanted a quarter of a second before, the time
// that a person takes to see a change and react to it.

namespace vandrel {

/// For the whole game, before its first frame.
void PlayAtKeyboard(bool on);
bool PlaysAtKeyboard();
/// Seconds from a want to the game's first sight of it, which a pilot allows for by looking ahead.
float HandsLag();

/// Holds an axis where the game reads `value`, its dead zone allowed for.
void Deflect(PadAxis axis, float value);
/// Where the hands have the game's axis that `axis` feeds, all its keys or sticks together: what
/// the pilot's own fingers did, which it knows without looking.
float HandsOn(PadAxis axis);
void Hold(const KeyPair& button, bool down);
/// Presses and lets go, running frames until the key is up again.
void Tap(const KeyPair& button, const std::function<void()>& next_frame);

/// Before each frame of the game.
void MoveHands();
/// After each frame: at the keyboard, fails the case on anything that a person's hands there could
/// not have done, as the game saw it: a gamepad, a key let go too soon, decisions too close.
void WatchHands();
/// Keys pressed at the keyboard in this game so far.
int KeyPresses();

}  // namespace vandrel
