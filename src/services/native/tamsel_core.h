#pragma once

#include <string>

#include "platform/native.h"

namespace vandrel {

/// The game's one door to the native plug-in. Any call sets it up first; while that fails, calls do
/// nothing and give zero or empty answers. Strengths and opacities run from 0 to 1.
class TamselCore : public Component {
 public:
  /// The installed packages that begin with `searchString`, each followed by a comma.
  static std::string GetPackageList(const std::string& searchString);
  static int64_t GetAppInstallTimestamp() { return Plugin().InstallTime(); }

  static bool IsAndroidTV() { return Plugin().IsTelevision(); }
  static int GetDensity() { return Plugin().Density(); }
  static float GetXDPI() { return Plugin().ExactDensity().x; }
  static float GetYDPI() { return Plugin().ExactDensity().y; }
  static int GetScreenWidth() { return Plugin().ScreenSize().x; }
  static int GetScreenHeight() { return Plugin().ScreenSize().y; }
  static Rect GetScreenSafeArea(bool avoidNavigationBar);
  static bool DeviceHasNotch() { return Plugin().HasNotch(); }
  static int GetAndroidAPILevel() { return Plugin().ApiLevel(); }
  static int64_t GetMillisecondsSinceBoot() { return Plugin().MillisecondsSinceBoot(); }
  static int64_t GetUsedMemory() { return Plugin().Memory().Used; }
  static int64_t GetTotalMemory() { return Plugin().Memory().Total; }
  static int64_t GetMaxMemory() { return Plugin().Memory().Max; }
  static int64_t GetFreeMemory() { return Plugin().Memory().Free; }
  static std::string GetDeveloperDeviceId() { return {}; }
  static void OpenSettingsApp() { Plugin().OpenSettings(); }

  static void DisplayToastMessage(const std::string& toastMessage, bool longShowTime);
  static void DisplayToastMessage(const std::string& toastMessage, int seconds);
  static void CancelToastMessage() { Plugin().HideToast(); }
  static void ShowTextOverlay(const std::string& message, int fontSize, float backgroundOpacity);
  static void HideTextOverlay() { Plugin().HideTextOverlay(); }

  static void DoHapticFeedback(float strength, bool overrideSystemSettings);
  static void DoVibration(int64_t milliseconds, float strength);
  static void DoControllerVibration(bool useLowFrequencyMotor, int64_t milliseconds,
                                    float strength);
  static void StopVibration() { Plugin().StopVibrating(); }
  static void StopControllerVibration();

  static void CreateNotificationGroup(const std::string& groupId, const std::string& groupName);
  static void CreateNotificationChannel(const NotificationChannel& channel);
  static void SendNotification(const LocalNotification& notification);
  static void CancelNotification(int notificationId);
  static std::string GetLaunchIntentExtras() { return Plugin().LaunchExtras(); }

  void OnWake() override;

 private:
  static NativePlugin& Plugin();
  /// Where the system has no tray of its own, as toasts.
  Routine ShowDueNotifications();
};

}  // namespace vandrel
