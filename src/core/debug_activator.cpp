/*
 * Counts presses and, at the twentieth, opens a masked text entry, which later frames poll until
 * it is done. The right password opens the developer screen through the menu; a wrong one adds to
 * a count that in the end stops both the prompt and the check. The remaining methods serve that
 * screen's buttons.
 */
#include "core/debug_activator.h"

#include "core/config.h"
#include "platform/storage.h"
#include "services/ads/admob_manager.h"
#include "services/consent/personalisation_manager.h"
#include "services/native/tamsel_core.h"
#include "ui/feedback.h"
#include "ui/menu/menu46.h"

namespace vandrel {
namespace {

/// A build setting: two digits and six lower-case letters. It is never shown.
constexpr std::string_view kPassword = VANDREL_DEVELOPER_PASSWORD;

}  // namespace

void DebugActivator::OnFrame() {
  if (Input::PointerPressed() && ++TotalTaps >= TapsToPrompt) {
    if (PasswordAttempts > PasswordAttemptsPerSession) {
      ShowToast("Too many incorrect passwords! Restart the app");
    } else {
      Keyboard =
          Input::OpenTextEntry({.Placeholder = "Enter developer mode password..", .Masked = true});
    }
    // Cleared after the refusal too, so the toast returns only after another full round of taps.
    TotalTaps = 0;
  }
  if (PasswordAttempts > PasswordAttemptsPerSession || !Keyboard ||
      Keyboard->Status != TextEntry::State::Done)
    return;
  if (Keyboard->Text == kPassword) {
    if (myMenu) myMenu->OnClickDebug();
  } else {
    ++PasswordAttempts;
  }
  // A finished entry is judged once. If it were kept, one wrong password would be counted again on
  // every frame.
  Keyboard.reset();
}

void DebugActivator::OnClickMediationTest() {
  if (Config::MyAdmob) Config::MyAdmob->OpenAdInspector();
}

void DebugActivator::OnClickTestNotification() {
  ShowToast("In 10 seconds you should get a test notification");
  // Both calls use id 4, so pressing again replaces the pending test instead of adding a second.
  TamselCore::CancelNotification(4);
  TamselCore::SendNotification({.Id = 4,
                                .ChannelId = "timed_vehicle_unlocks",
                                .Title = "Test notification!",
                                .Body = "The notification test was a success!",
                                .AfterSeconds = 10,
                                .SmallIcon = "notification_icon_small",
                                .LargeIcon = "",
                                .DismissWhenTapped = true});
}

void DebugActivator::OnClickResetAll() {
  Preferences::DeleteAll();
  Preferences::Save();
  PersonalisationManager::ResetConsent();
  ShowToast("Cleared! Close the app and clear data");
}

}  // namespace vandrel
