#pragma once

#include <string>
#include <variant>

#include "platform/input/keys.h"
#include "platform/math.h"

namespace vandrel {

struct KeyEvent {
  Key Which;
  bool Down = true;
  int Pad = 0;  ///< the gamepad that a pad key belongs to
};

struct PadAxisEvent {
  PadAxis Which;
  float Value = 0;
  int Pad = 0;
};

/// A gamepad that leaves lets go of everything it held.
struct PadConnectionEvent {
  int Pad = 0;
  bool Connected = true;
};

enum class PointerPhase { Down, Move, Up };
enum class PointerButton { Primary, Secondary, Middle, Count };

/// The id of the mouse among pointers; fingers count from 0.
constexpr int kMousePointer = -1;

struct PointerEvent {
  PointerPhase Phase;
  Vec2 Position;  ///< window pixels from the lower left
  int Id = kMousePointer;
  PointerButton Button = PointerButton::Primary;
};

struct WheelEvent {
  float Notches = 0;  ///< positive away from the player
};

struct TiltEvent {
  Vec3 Acceleration;  ///< in units of gravity; (0, 0, -1) lying face up
};

struct TextEvent {
  std::string Text;  ///< UTF-8
};

/// The window lost the keyboard, so the releases of what is held will never come.
struct ReleaseAllEvent {};

using InputEvent = std::variant<KeyEvent, PadAxisEvent, PadConnectionEvent, PointerEvent,
                                WheelEvent, TiltEvent, TextEvent, ReleaseAllEvent>;

}  // namespace vandrel
