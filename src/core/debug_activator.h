#pragma once

#include <memory>

#include "platform/input.h"
#include "platform/scene.h"

namespace vandrel {

class Menu46;

/// The main menu's hidden way into its developer screen: many taps, then the developer password.
class DebugActivator : public Component {
 public:
  Ref<Menu46> myMenu;
  int TapsToPrompt = 20;
  int PasswordAttemptsPerSession = 3;
  int TotalTaps = 0;
  int PasswordAttempts = 0;  ///< wrong passwords entered so far
  std::shared_ptr<const TextEntry> Keyboard;

  // The developer screen's buttons.
  void OnClickMediationTest();
  void OnClickTestNotification();
  void OnClickResetAll();

  void OnEnable() override { TotalTaps = 0; }
  void OnFrame() override;
};

}  // namespace vandrel
