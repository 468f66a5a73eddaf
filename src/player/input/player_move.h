#pragma once

#include "platform/scene.h"

namespace vandrel {

/// Shapes each input and writes it into whatever the player controls. Axes (-1..1) act only during
/// play, and the first one that moves starts it; buttons act in every step.
class PlayerMove : public Component {
 public:
  void StartMe();

  /// The gas is all or nothing.
  void CAR_Forward(float x);
  void CAR_Turn(float x);
  /// The boost.
  void CAR_Breaks(bool on);

  void BOAT_Forward(float x);
  void BOAT_Turn(float x);

  void AIRPLANE_Pitch(float x);
  void AIRPLANE_Roll(float x);
  void AIRPLANE_Thrust(float x);
  void AIRPLANE_Gears(bool on);
  void AIRPLANE_Breaks(bool on);
  void AIRPLANE_Action(bool on);

  void HELICOPTER_Forward(float x);
  void HELICOPTER_Turn(float x);
  void HELICOPTER_Strafe(float x);
  void HELICOPTER_Thrust(float x);
  void HELICOPTER_Action(bool on);

  void CHAR_Forward(float x);
  void CHAR_Turn(float x);
  void CHAR_Paraglider(bool on);
  void CHAR_Jump(bool on);

  /// Whether the camera swings back behind the player.
  void ResetView(bool b);
  /// Degrees of pitch and of yaw.
  void RotateView(float x, float y);

  /// Lets go of the boost.
  void ReleaseNos();

 private:
  bool isUsingNos = false;
};

}  // namespace vandrel
