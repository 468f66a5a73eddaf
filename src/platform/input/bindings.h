#pragma once

#include <string>
#include <vector>

#include "platform/input/keys.h"

namespace vandrel {

struct PadAxisBinding {
  PadAxis Source;
  float Scale = 1;
};

enum class PointerMotion { None, X, Y, Wheel };

/// A named axis: the sum of its keys and its gamepad axes, or the pointer's travel.
struct AxisBinding {
  std::string Name;

  std::vector<Key> Negative;
  std::vector<Key> Positive;
  float KeyRise = 3;  ///< units a second towards a held key; the opposite key starts from 0
  float KeyFall = 6;  ///< units a second back to rest

  std::vector<PadAxisBinding> Pad;
  float DeadZone = 0.18f;  ///< the travel beyond it is stretched to the full range

  PointerMotion Motion = PointerMotion::None;
  float MotionScale = 0.1f;  ///< units a pixel or a notch
};

struct InputBindings {
  std::vector<AxisBinding> Axes;
  std::vector<Key> Back = {Key::Escape, Key::Back};
  std::vector<Key> Ignored;  ///< never reach the game, other than as typed text
};

}  // namespace vandrel
