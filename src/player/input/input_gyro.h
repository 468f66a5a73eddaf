#pragma once

#include "platform/scene.h"

namespace vandrel {

/// Turns the device's tilt into two axes, named along the device's own upright axes.
class InputGyro : public Component {
 public:
  float maxPitch = 35;  ///< degrees for a full deflection
  float maxRoll = 20;

  float pitch = 0;  ///< -1..1, like a steering wheel
  float roll = 0;   ///< -1..1, towards or away from the player

  void UpdateMe();

  /// Takes the present roll as the neutral one.
  void ResetRoll();

 private:
  float defaultRoll = 0;
  float rollReal = 0;
};

}  // namespace vandrel
