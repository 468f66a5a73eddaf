#pragma once

#include <cstdint>
#include <string>

namespace vandrel {

/// Anything with an up and a down. Keyboard keys are places, named after a US layout.
// clang-format off
enum class Key : std::uint8_t {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Space, Enter, Escape, Tab, Backspace, PageUp, PageDown,
  Left, Right, Up, Down,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Back,  ///< of a phone or a remote control

  PadA, PadB, PadX, PadY, PadSelect, PadStart,
  PadLeftBumper, PadRightBumper, PadLeftTrigger, PadRightTrigger,
  PadLeftStickClick, PadRightStickClick,
  PadLeft, PadRight, PadUp, PadDown,
  PadStickLeft, PadStickRight, PadStickUp, PadStickDown,  ///< the left stick pushed far

  Count
};
// clang-format on

/// Sticks run -1..1, right and up positive; triggers 0..1.
enum class PadAxis : std::uint8_t {
  LeftX,
  LeftY,
  RightX,
  RightY,
  LeftTrigger,
  RightTrigger,
  Count
};

constexpr bool IsPadKey(Key key) { return key >= Key::PadA; }

/// The few characters printed on the key, as rich text.
std::string KeyCaption(Key key);

}  // namespace vandrel
