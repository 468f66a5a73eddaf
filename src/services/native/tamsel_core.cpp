/*
 * Forwards the game's requests to the platform plug-in, turning strengths and opacities into the
 * whole-number levels passed to it. Static calls reach the plug-in through Plugin(), which
 * attaches on demand and records success in the shared BridgeState. The first component to wake
 * also starts a routine that looks for due notifications about once a second and shows them as
 * toasts.
 */
#include "services/native/tamsel_core.h"

#include <algorithm>
#include <cmath>

#include "platform/application.h"
#include "platform/log.h"
#include "ui/toast.h"

namespace vandrel {
namespace {

// isPluginInterfaceReady says that a component has claimed the polling, not that attaching worked;
// isJNISetup turns true only after Attach succeeds.
struct BridgeState : System {
  bool isPluginInterfaceReady = false;
  bool isJNISetup = false;
  NativePlugin Absent;
};

/// Halves go to the even neighbour.
int Scaled(float share, int low, int high) {
  // The lower bound applies after rounding: a share of 0.5 with bounds 0 and 255 rounds 127.5 to
  // 128, while a share of 0 with bounds 1 and 4 gives 1.
  return std::max(low, static_cast<int>(std::lrint(std::clamp(share, 0.0f, 1.0f) * high)));
}

}  // namespace

void TamselCore::OnWake() {
  // The exchange sets the flag and reads its old value in one step, so a later component removes
  // itself before it can start a second polling routine.
  if (std::exchange(Runtime::Get<BridgeState>().isPluginInterfaceReady, true)) return Remove();
  Plugin();
  Start(ShowDueNotifications());
}

Routine TamselCore::ShowDueNotifications() {
  while (true) {
    // The wait comes first so that the `continue` below still yields on each turn; without it the
    // loop would spin and never give control back.
    co_await RealSeconds(1);
    // Kept for a scene with somewhere to show them.
    if (!Config::myToast) continue;
    for (const LocalNotification& notice : Plugin().TakeDueNotifications())
      Config::myToast->showToast(
          fmt::format("<color=orange>{}</color>\n{}", notice.Title, notice.Body));
  }
}

NativePlugin& TamselCore::Plugin() {
  BridgeState& bridge = Runtime::Get<BridgeState>();
  NativePlugin& plugin = Service<NativePlugin>();
  if (bridge.isJNISetup) return plugin;
  // Only a negative code counts as failure. The flag then stays false, so the next call tries
  // again, and logs again if that fails too.
  if (const int code = plugin.Attach(); code < 0) {
    Log::Error(
        "Failed to setup the TamselCore JNI! Could not attach current thread to Java VM ({})",
        code);
    return bridge.Absent;
  }
  bridge.isJNISetup = true;
  return plugin;
}

std::string TamselCore::GetPackageList(const std::string& searchString) {
  std::string list;
  for (const std::string& name : Plugin().InstalledPackages(searchString)) list += name + ',';
  return list;
}

Rect TamselCore::GetScreenSafeArea(bool avoidNavigationBar) {
  const std::vector<int> zone = Plugin().SafeZone(avoidNavigationBar);
  // The four numbers are left, top, width and height: {0, 80, 1080, 2200} gives corners (0, 80)
  // and (1080, 2280). An answer of another length, such as an empty one, yields the whole screen.
  if (zone.size() != 4) return {Vec2(0), Vec2(Application::Get().ScreenSize)};
  const Vec2 corner(zone[0], zone[1]);
  return {corner, corner + Vec2(zone[2], zone[3])};
}

void TamselCore::DisplayToastMessage(const std::string& toastMessage, bool longShowTime) {
  Plugin().ShowToast(toastMessage, longShowTime);
}

void TamselCore::DisplayToastMessage(const std::string& toastMessage, int seconds) {
  // The comparison yields a bool, which picks the other overload: 2 seconds is short, 3 is long.
  DisplayToastMessage(toastMessage, seconds > 2);
}

void TamselCore::ShowTextOverlay(const std::string& message, int fontSize,
                                 float backgroundOpacity) {
  Plugin().ShowTextOverlay(message, fontSize, Scaled(backgroundOpacity, 0, 255));
}

void TamselCore::DoHapticFeedback(float strength, bool overrideSystemSettings) {
  Plugin().Haptic(Scaled(strength, 1, 4), overrideSystemSettings);
}

void TamselCore::DoVibration(int64_t milliseconds, float strength) {
  Plugin().Vibrate(milliseconds, Scaled(strength, 1, 255));
}

void TamselCore::DoControllerVibration(bool useLowFrequencyMotor, int64_t milliseconds,
                                       float strength) {
  Plugin().Rumble(useLowFrequencyMotor, milliseconds, Scaled(strength, 1, 255));
}

void TamselCore::StopControllerVibration() {
  // Both motors get a plain 0, which Scaled with its lower bound of 1 could not produce.
  for (const bool low_frequency : {false, true}) Plugin().Rumble(low_frequency, 0, 0);
}

void TamselCore::CreateNotificationGroup(const std::string& groupId, const std::string& groupName) {
  Plugin().CreateNotificationGroup(groupId, groupName);
}

void TamselCore::CreateNotificationChannel(const NotificationChannel& channel) {
  Plugin().CreateNotificationChannel(channel);
}

void TamselCore::SendNotification(const LocalNotification& notification) {
  Plugin().ScheduleNotification(notification);
}

void TamselCore::CancelNotification(int notificationId) {
  Plugin().CancelNotification(notificationId);
}

}  // namespace vandrel
