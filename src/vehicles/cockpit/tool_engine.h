#pragma once

#include "platform/canvas.h"

namespace vandrel {

/// The hint that counts down how long the start button must still be held.
class EngineTuto : public Component {
 public:
  Ref<Label> TutoHoldText;

  void Hold(bool on);

  void OnEnable() override;
  void OnFrame() override;

 private:
  void ShowDefault();
  void ShowSeconds(float seconds);

  float timeToStart = 3;
  float TutoHoldSec = 0;
  bool EngineOn = false;  ///< the countdown has ended
};

/// The aeroplane's engine panel.
class ToolEngine : public Component {
 public:
  Ref<Object> rectAiguille;  ///< the needle
  Ref<Object> goBTStart, goBTStop;
  Ref<EngineTuto> myEngineTuto;

  /// Pressed, and later released.
  void OnClickStartEngine(bool on);
  void OnClickStopEngine(bool on);
};

/// The helicopter's engine switch.
class HeliEngine : public Component {
 public:
  void OnClickStartEngine(bool on);
};

}  // namespace vandrel
