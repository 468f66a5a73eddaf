#pragma once

#include <string>

#include "platform/messaging.h"
#include "services/first_instance.h"

namespace vandrel {

/// Push messages: keeps the registration token, remembers per topic whether this install is
/// subscribed, and opens the link of a message that the player opened from the tray.
class FirebaseMessagingManager : public FirstInstance<FirebaseMessagingManager> {
 public:
  static constexpr const char* kStatePrefix = "firebase_messaging_state_";

  /// Each result names its own topic, so that overlapping requests are told apart.
  static inline Event<std::string> OnSubscribeActionComplete;
  static inline Event<std::string, std::string> OnSubscribeActionFailed;  ///< topic, error
  static inline Event<std::string> OnUnsubscribeActionComplete;
  static inline Event<std::string, std::string> OnUnsubscribeActionFailed;

  std::string registrationToken;
  std::string activeSubscribeTopic;    ///< of the latest request
  std::string activeUnsubscribeTopic;  ///< of the latest request
  std::string pendingURL;              ///< opened as the game quits

  static void Subscribe(const std::string& topic);
  static void Unsubscribe(const std::string& topic);
  /// A topic never answered counts as subscribed.
  static bool IsSubscribed(const std::string& topic);

  void OpenPendingURL();

  void OnWake() override;

 private:
  void OnFirebaseReady();
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const PushMessage& message);

  void OnSubscribed(const std::string& topic);
  void OnSubscribeFailed(const std::string& topic, const std::string& error);
  void OnUnsubscribed(const std::string& topic);
  void OnUnsubscribeFailed(const std::string& topic, const std::string& error);
};

}  // namespace vandrel
