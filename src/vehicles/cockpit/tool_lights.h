#pragma once

#include "player/widgets/ctrl_button.h"

namespace vandrel {

/// The light buttons of the aeroplane and of the helicopter.
class ToolLights : public Component {
 public:
  Ref<CtrlButton> ctrlButtonLightPosition, ctrlButtonLightLanding, ctrlButtonLightCollision;
  Ref<CtrlButton> ctrlButtonLightPositionHeli, ctrlButtonLightLandingHeli;

  /// Makes the buttons agree with the lights of the vehicle just boarded.
  void SetCurrentState();

  void OnClickLightPosition(bool on);
  void OnClickLightLanding(bool on);
  void OnClickLightCollision(bool on);
  /// The helicopter has one button for its position lights and its strobe.
  void OnClickLightPositionHeli(bool on);
  void OnClickLightLandingHeli(bool on);
};

}  // namespace vandrel
