#pragma once

#include "platform/scene.h"

namespace vandrel {

class InputGyro;
class PlayerMove;

/// Gathers the keys ("clavier"), gamepad, on-screen controls and tilt each frame, and hands the
/// sums to PlayerMove.
class InputClavier : public Component {
 public:
  float TOUCH_SCALE_FACTOR = 0.2f;  ///< degrees of camera orbit for a pixel of drag

  void StartMe();
  void UpdateMe();

  /// In a car this is the boost.
  void OnClickBrake(bool on);
  void OnClickGears(bool on);
  void OnClickActionAircraft(bool on);
  void OnClickActionHeli(bool on);
  void OnClickParaglider(bool on);
  void OnClickJump(bool on);

 private:
  Vec2 FlightStick(Vec2 on_screen);
  void PollControls();
  void PollCenterPad();

  Ref<PlayerMove> playerMove;
  Ref<InputGyro> inGyro;
  Vec2 previous_{0};  ///< where the centre pad was last touched
};

}  // namespace vandrel
