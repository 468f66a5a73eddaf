#pragma once

#include <functional>
#include <string>

#include "platform/analytics.h"
#include "services/first_instance.h"

namespace vandrel {

class FirebaseAnalyticsManager;
class FirebaseMessagingManager;

/// Starts the analytics service, gives the install an anonymous id, and replays the calls that
/// came too early.
class FirebaseManager : public FirstInstance<FirebaseManager> {
 public:
  static inline Event<> OnFirebaseInitialised;
  static inline Event<> OnFirebaseInitialisationDone;  ///< whether the service is ready or not

  bool debugMode = false;
  std::string iosAppStoreId;
  std::string uniqueGameIdentifier = "unique_game_id";

  std::string persistantUserId;
  std::string instanceId;  ///< the service's own id for this install; empty until it has come
  bool isFirstSession = false;
  Ref<FirebaseAnalyticsManager> analyticsManager;
  Ref<FirebaseMessagingManager> messagingManager;

  static bool IsInitialised() { return Instance && Instance->isInitialised; }
  /// The call runs one frame after the service has become ready.
  static void AddToInitialiseQueue(std::function<void()> action);

  void KeepUserId(const std::string& id);
  /// Whole seconds since 1970.
  static int64_t GetTimestamp();
  std::string GetPathFriendlyIdentifier() const;

  void OnWake() override;
  void OnStart() override;

 private:
  void OnChecked(AnalyticsStatus status);
  void FetchInstanceId();
  Routine ReplayQueue();

  bool isInitialised = false;
};

}  // namespace vandrel
