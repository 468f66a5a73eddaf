#pragma once

#include <vector>

#include "platform/input.h"

namespace vandrel {

/// What stands for an on-screen control on the keyboard and on the gamepad.
struct KeyPair {
  Key Board;
  Key Pad;

  std::vector<Key> Both() const { return {Board, Pad}; }
};

namespace keys {

constexpr KeyPair kMore{Key::W, Key::PadRightTrigger};  ///< throttle, collective and gas
constexpr KeyPair kLess{Key::S, Key::PadLeftTrigger};
constexpr KeyPair kJump{Key::Space, Key::PadA};   ///< also the paraglider
constexpr KeyPair kBrake{Key::Space, Key::PadB};  ///< also a car's boost
constexpr KeyPair kEngine{Key::R, Key::PadX};
constexpr KeyPair kGear{Key::G, Key::PadA};
constexpr KeyPair kAeroplaneAction{Key::X, Key::PadA};
constexpr KeyPair kHelicopterAction{Key::Space, Key::PadA};
constexpr KeyPair kCamera{Key::C, Key::PadRightBumper};
constexpr KeyPair kRadio{Key::T, Key::PadLeftBumper};
constexpr KeyPair kDoors{Key::Digit1, Key::PadLeft};
constexpr KeyPair kSeatbelt{Key::Digit2, Key::PadRight};
constexpr KeyPair kPositionLights{Key::Digit3, Key::PadUp};
constexpr KeyPair kLandingLights{Key::Digit4, Key::PadDown};
constexpr KeyPair kStrobe{Key::Digit5, Key::PadRightStickClick};
constexpr KeyPair kMap{Key::M, Key::PadSelect};

}  // namespace keys

}  // namespace vandrel
