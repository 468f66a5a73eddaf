#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/service.h"

namespace vandrel {

/// In bytes.
struct MemoryFigures {
  int64_t Used = 0;   ///< by the game
  int64_t Total = 0;  ///< reserved by the game
  int64_t Max = 0;    ///< that the game could ever have
  int64_t Free = 0;
};

struct NotificationChannel {
  std::string Id;
  std::string GroupId;
  std::string Name;
  std::string Description;
  bool ShowOnStatusBar = true;
  bool PlaySound = true;
  bool ShowHeadsUp = true;
};

struct LocalNotification {
  int Id = 0;
  std::string ChannelId;
  std::string Title;
  std::string Body;
  int AfterSeconds = 0;
  std::string SmallIcon;
  std::string LargeIcon;
  bool DismissWhenTapped = true;
};

/// The publisher's plug-in for what only the operating system can do. By itself it does nothing,
/// and every answer is zero or empty.
class NativePlugin {
 public:
  virtual ~NativePlugin() = default;

  /// Comes before any other call. A negative result is the code of a failure.
  virtual int Attach() { return 0; }

  virtual std::vector<std::string> InstalledPackages(const std::string& /*prefix*/) { return {}; }
  /// Milliseconds since 1970.
  virtual int64_t InstallTime() { return 0; }

  virtual bool IsTelevision() { return false; }
  /// Pixels to the inch, as the system rounds them and along each axis.
  virtual int Density() { return 0; }
  virtual Vec2 ExactDensity() { return {0, 0}; }
  virtual Int2 ScreenSize() { return {0, 0}; }
  /// x, y, width and height in pixels, where the system knows them.
  virtual std::vector<int> SafeZone(bool /*avoid_navigation_bar*/) { return {}; }
  virtual bool HasNotch() { return false; }
  virtual int ApiLevel() { return 0; }
  virtual int64_t MillisecondsSinceBoot() { return 0; }
  virtual MemoryFigures Memory() { return {}; }
  virtual void OpenSettings() {}

  virtual void ShowToast(const std::string& /*message*/, bool /*for_long*/) {}
  virtual void HideToast() {}
  /// Alphas and amplitudes run to 255, haptic levels to 4.
  virtual void ShowTextOverlay(const std::string& /*message*/, int /*font_size*/, int /*alpha*/) {}
  virtual void HideTextOverlay() {}

  virtual void Haptic(int /*level*/, bool /*override_system_settings*/) {}
  virtual void Vibrate(int64_t /*milliseconds*/, int /*amplitude*/) {}
  virtual void StopVibrating() {}
  virtual void Rumble(bool /*low_frequency*/, int64_t /*milliseconds*/, int /*amplitude*/) {}

  virtual void CreateNotificationGroup(const std::string& /*id*/, const std::string& /*name*/) {}
  virtual void CreateNotificationChannel(const NotificationChannel&) {}
  virtual void ScheduleNotification(const LocalNotification&) {}
  virtual void CancelNotification(int /*id*/) {}
  /// Those that have come due and not yet been shown, oldest first. Where the system has a tray of
  /// its own this stays empty; elsewhere the game is the tray.
  virtual std::vector<LocalNotification> TakeDueNotifications() { return {}; }
  /// What the notification that started the game carried.
  virtual std::string LaunchExtras() { return {}; }
};

/// Knows the screen, the memory and the clocks; its toasts go to the log. Scheduled notifications
/// are kept in the data folder, so that they come due in a later run too.
std::unique_ptr<NativePlugin> MakeDesktopPlugin();

}  // namespace vandrel
