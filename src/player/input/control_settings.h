#pragma once

#include "core/config.h"

namespace vandrel {

/// How inputs are shaped. Each curve takes the size of an input, 0 to 1, unless it says otherwise.
class ControlSettings : public Component {
 public:
  Curve TURN_CURVE_TILT;  ///< steering a car or a boat in tilt mode

  Curve SPEED_ATTENUATION_TURN;  ///< walking pace, by the degrees that the stick is off ahead
  Curve TURN_ATTENUATION;

  Curve AIRPLANE_PITCH_INPUT, AIRPLANE_ROLL_INPUT, AIRPLANE_THRUST_INPUT;

  Curve HELICOPTER_FORWARD, HELICOPTER_TURN, HELICOPTER_THRUST, HELICOPTER_STRAFE;
  Curve HELICOPTER_TURNATMAXSPEED;  ///< share of the yaw rate left, by the forward stick
  Curve HELICOPTER_FORWARDSPEED;    ///< how fast the push builds up, by speed over 25 m/s

  void OnWake() override { Config::MyControlSetting = this; }
};

/// The curve at the size of `input`, with its sign put back.
inline float Shaped(const Curve& curve, float input) {
  return Sign(input) * curve.Evaluate(std::abs(input));
}

}  // namespace vandrel
