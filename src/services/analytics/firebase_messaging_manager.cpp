/*
 * Passes topic requests and push messages between the game and the messaging service. Subscribe
 * and Unsubscribe go through WhenReady to Request, whose answer is raised as an event; this
 * component listens to those same events to store the topic's state in Preferences and to log
 * failures. Once FirebaseManager is initialised, it also listens for the token and for messages. A
 * message opened from the tray that fits this build and carries an accepted link makes the game
 * quit, and the link is opened while it quits.
 */
#include "services/analytics/firebase_messaging_manager.h"

#include <algorithm>
#include <cctype>

#include "platform/application.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/click_lock_manager.h"
#include "services/cross_platform_manager.h"

namespace vandrel {
namespace {

// Equals kStatePrefix followed by "main", so IsSubscribed("main") reads this key.
constexpr const char* kMainStateKey = "firebase_messaging_state_main";

std::string Lower(std::string text) {
  // Taken as unsigned char, because tolower is undefined for most negative values.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The pointer leads into the message, so it is good only as long as the message is; null means
// there is no such key.
const std::string* Find(const PushMessage& message, const std::string& key) {
  const auto found =
      std::ranges::find(message.Data, key, &std::pair<std::string, std::string>::first);
  return found == message.Data.end() ? nullptr : &found->second;
}

/// The request's continuation: how it ended, raised on the main thread against its own topic.
void Request(bool subscribe, const std::string& topic) {
  // References to static events, so the answer may hold them after this function returns; the
  // topic is captured by copy.
  auto& done = subscribe ? FirebaseMessagingManager::OnSubscribeActionComplete
                         : FirebaseMessagingManager::OnUnsubscribeActionComplete;
  auto& failed = subscribe ? FirebaseMessagingManager::OnSubscribeActionFailed
                           : FirebaseMessagingManager::OnUnsubscribeActionFailed;
  // Needs FirebaseManager::Instance, which WhenReady has checked through IsInitialised().
  Answer<TopicOutcome> answer(*FirebaseManager::Instance,
                              [&done, &failed, topic](const TopicOutcome& end) {
                                switch (end.Ended) {
                                  case TopicOutcome::Ending::Faulted:
                                    return failed.Raise(topic, "Failed with error: " + end.Error);
                                  case TopicOutcome::Ending::Cancelled:
                                    return failed.Raise(topic, "Cancelled");
                                  case TopicOutcome::Ending::Done:
                                    return done.Raise(topic);
                                }
                              });
  MessagingService& service = Service<MessagingService>();
  subscribe ? service.Subscribe(topic, answer) : service.Unsubscribe(topic, answer);
}

/// Through the readiness gate: before the service is ready, the call waits in the queue.
void WhenReady(bool subscribe, const std::string& topic) {
  // The queued call comes back here and passes the gate, as the queue is replayed only after the
  // flag is set.
  if (!FirebaseManager::IsInitialised())
    return FirebaseManager::AddToInitialiseQueue([=] { WhenReady(subscribe, topic); });
  if (const auto& self = FirebaseManager::Instance->messagingManager) {
    (subscribe ? self->activeSubscribeTopic : self->activeUnsubscribeTopic) = topic;
  }
  Request(subscribe, topic);
}

}  // namespace

void FirebaseMessagingManager::Subscribe(const std::string& topic) { WhenReady(true, topic); }

void FirebaseMessagingManager::Unsubscribe(const std::string& topic) { WhenReady(false, topic); }

bool FirebaseMessagingManager::IsSubscribed(const std::string& topic) {
  return Preferences::GetInt(kStatePrefix + topic, 1) == 1;
}

void FirebaseMessagingManager::OnWake() {
  FirstInstance::OnWake();
  FirebaseManager::OnFirebaseInitialised.Subscribe(*this,
                                                   &FirebaseMessagingManager::OnFirebaseReady);
  // Written only when missing, so that a stored 0 survives the next start.
  if (!Preferences::HasKey(kMainStateKey)) Preferences::SetInt(kMainStateKey, 1);
  OnSubscribeActionComplete.Subscribe(*this, &FirebaseMessagingManager::OnSubscribed);
  OnSubscribeActionFailed.Subscribe(*this, &FirebaseMessagingManager::OnSubscribeFailed);
  OnUnsubscribeActionComplete.Subscribe(*this, &FirebaseMessagingManager::OnUnsubscribed);
  OnUnsubscribeActionFailed.Subscribe(*this, &FirebaseMessagingManager::OnUnsubscribeFailed);
}

void FirebaseMessagingManager::OnFirebaseReady() {
  Service<MessagingService>().Listen(
      {*this, std::bind_front(&FirebaseMessagingManager::OnTokenReceived, this)},
      {*this, std::bind_front(&FirebaseMessagingManager::OnMessageReceived, this)});
  // Done once: without this, a second raise would register the listeners again.
  FirebaseManager::OnFirebaseInitialised.Unsubscribe(*this,
                                                     &FirebaseMessagingManager::OnFirebaseReady);
}

void FirebaseMessagingManager::OnTokenReceived(const std::string& token) {
  Log::Info("Received a push messaging registration token");
  registrationToken = token;
}

void FirebaseMessagingManager::OnMessageReceived(const PushMessage& message) {
  Log::Info("Received message from {}", message.From);
  if (!message.OpenedFromTray) return Log::Info("Message wasn't opened via system tray.. ignoring");
  Log::Info("Message was opened via system tray!");

  const std::string* store = Find(message, "store");
  // The store "all", in any letter case, fits every build. An Android build from Google Play takes
  // the message whatever its store says.
  const bool for_this_build = (store && Lower(*store) == "all") ||
                              (Service<Device>().Family() == DeviceFamily::Android &&
                               CrossPlatformManager::GetActiveStore() == StoreKind::GooglePlay);
  if (!for_this_build) return Log::Info("Message not targeting this store, ignoring..");
  Log::Info("Message was targetting this app store!");

  if (const std::string* url = Find(message, "url")) {
    // Any other scheme could open a file or run a program: the game plays on.
    if (!IsSafeLink(*url))
      return Log::Error("Message url refused, not a web or store link: {}", *url);
    if (ClickLockManager::Instance) {
      ClickLockManager::Instance->ShowClickLock("Launching App Store", {.showSkipAfterTime = true,
                                                                        .closeAllPrevious = true,
                                                                        .instantlyShowSkip = false,
                                                                        .opaqueBackground = true});
    }
    // Copied into the member, as the message may be gone by the time the Quitting event calls
    // OpenPendingURL. The subscription has to come before Quit(), or the link might be missed.
    pendingURL = *url;
    Log::Info("Message opening url: {}", pendingURL);
    Application::Get().Quitting.Subscribe(*this, &FirebaseMessagingManager::OpenPendingURL);
    Application::Get().Quit();
    return;
  }
  Log::Info("Message didn't have url data set!");
  Log::Info("Dumping the data dictionary:");
  for (const auto& [key, value] : message.Data)
    Log::Info("Data dump: KEY[{}] VALUE[{}]", key, value);
}

void FirebaseMessagingManager::OpenPendingURL() { OpenLink(pendingURL); }

void FirebaseMessagingManager::OnSubscribed(const std::string& topic) {
  // Stored only once the service has confirmed, so a failed request leaves the earlier state in
  // place.
  Preferences::SetInt(kStatePrefix + topic, 1);
  Log::Info("Subscribed to topic: {}", topic);
}

void FirebaseMessagingManager::OnSubscribeFailed(const std::string& topic,
                                                 const std::string& error) {
  Log::Error("Failed to subscribe to topic: {} - Error: {}", topic, error);
  // Goes into the crash log as well, without the topic's name.
  FirebaseAnalyticsManager::LogError("Subscribe - " + error);
}

void FirebaseMessagingManager::OnUnsubscribed(const std::string& topic) {
  // A 0 is stored instead of removing the key, because IsSubscribed takes a missing key as
  // subscribed.
  Preferences::SetInt(kStatePrefix + topic, 0);
  Log::Info("Unsubscribed from topic: {}", topic);
}

void FirebaseMessagingManager::OnUnsubscribeFailed(const std::string& topic,
                                                   const std::string& error) {
  // As nothing is stored here, IsSubscribed goes on giving its earlier answer.
  Log::Error("Failed to unsubscribe from topic: {} - Error: {}", topic, error);
  FirebaseAnalyticsManager::LogError("Unsubscribe - " + error);
}

}  // namespace vandrel
