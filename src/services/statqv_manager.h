#pragma once

#include <string>

#include "services/first_instance.h"

namespace vandrel {

/// Tells the studio's server of each launch, a new player or a visit, and on the first launch of an
/// install schedules the notices of the vehicles that unlock with time. Acts once, when it wakes.
class STATQV_Manager : public FirstInstance<STATQV_Manager> {
 public:
  static constexpr const char* kFirstLaunchKey = "FirstLaunchQV";
  static constexpr const char* kChannel = "timed_vehicle_unlocks";
  static constexpr const char* kSmallIcon = "notification_icon_small";

  std::string GameId = "sorvelquint";
  /// "https://host" of the studio's server; blank, no ping is sent.
  std::string serverAddress;
  bool isDebug = false;

  void SendStat(bool isNewPlayer);
  void SendNotif();
  void ShowInfo(const std::string& msg) const;

  void OnWake() override;

 private:
  Routine GetList(std::string uri, bool isNewPlayer);
};

}  // namespace vandrel
