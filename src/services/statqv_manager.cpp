/*
 * Registers the notification channel at wake, reports the launch to the studio's server and, on an
 * install's first launch, schedules three unlock notices. A stored key separates a first launch
 * from a visit. The ping is fire and forget: its outcome reaches only the debug log and changes
 * nothing else.
 */
#include "services/statqv_manager.h"

#include "platform/http.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "services/native/tamsel_core.h"

namespace vandrel {
namespace {

constexpr const char* kGroup = "new_vehicles";
constexpr const char* kGroupName = "New Vehicle Notifications";

struct Notice {
  int Id;
  int AfterSeconds;
};

/// One, six and twelve days after the first launch, when the timed vehicles unlock.
constexpr Notice kNotices[] = {{1, 86'400}, {2, 518'400}, {3, 1'036'800}};

}  // namespace

void STATQV_Manager::OnWake() {
  FirstInstance::OnWake();
  TamselCore::CreateNotificationGroup(kGroup, kGroupName);
  // The channel names its group by id, so the group is created first; SendNotif in turn names this
  // channel, so both must come before it.
  TamselCore::CreateNotificationChannel(
      {.Id = kChannel,
       .GroupId = kGroup,
       .Name = kGroupName,
       .Description = "Sends a notification when a new vehicle has unlocked!",
       .ShowOnStatusBar = true,
       .PlaySound = true,
       .ShowHeadsUp = true});
  // Any value but 0 means that this install has launched before, so it counts as a visit and its
  // notices are left as they are.
  if (Preferences::GetInt(kFirstLaunchKey) != 0) return SendStat(false);
  Preferences::SetInt(kFirstLaunchKey, 1);
  // The key is saved before the ping starts, so a failed or interrupted ping is not repeated as a
  // new player.
  Preferences::Save();
  SendStat(true);
  SendNotif();
}

void STATQV_Manager::SendStat(bool isNewPlayer) {
  if (serverAddress.empty()) return;
  Start(GetList(fmt::format("{}/heli/version.php?do={}&type={}", serverAddress,
                            isNewPlayer ? "new" : "visit", GameId),
                isNewPlayer));
}

void STATQV_Manager::SendNotif() {
  // SendNotif is public and may run again. Cancelling the same ids first clears the earlier
  // schedule, and the delays then count from the new call.
  for (const Notice& notice : kNotices) TamselCore::CancelNotification(notice.Id);
  for (const Notice& notice : kNotices) {
    TamselCore::SendNotification({.Id = notice.Id,
                                  .ChannelId = kChannel,
                                  .Title = "New vehicle!",
                                  .Body = "A new fantastic vehicle is available!",
                                  .AfterSeconds = notice.AfterSeconds,
                                  .SmallIcon = kSmallIcon,
                                  .LargeIcon = "",
                                  .DismissWhenTapped = true});
  }
}

// `uri` is taken by value because the caller passes a temporary, which would be gone while the
// download is awaited.
Routine STATQV_Manager::GetList(std::string uri, bool isNewPlayer) {
  const Download ping(uri);
  co_await ping.Finish();
  if (!ping.Response().Error.empty()) {
    ShowInfo("Error : " + ping.Response().Error);
  } else {
    ShowInfo(fmt::format("OK - NewPlayer : {}", isNewPlayer ? "True" : "False"));
  }
}

void STATQV_Manager::ShowInfo(const std::string& msg) const {
  if (isDebug) Log::Info("STATQV_Manager {}", msg);
}

}  // namespace vandrel
