/*
 * Brings the analytics service up and releases whatever waited for it. OnWake settles the user id
 * and the two companion components; OnStart asks the service to check its dependencies, and the
 * answer reaches OnChecked. On success the ready flag is set, OnFirebaseInitialised is raised, the
 * early calls are replayed on the next frame and the installation id is fetched. On failure only
 * OnFirebaseInitialisationDone is raised, and the queue is not replayed.
 */
#include "services/analytics/firebase_manager.h"

#include <algorithm>
#include <array>
#include <random>

#include "platform/log.h"
#include "platform/storage.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/analytics/firebase_messaging_manager.h"

namespace vandrel {
namespace {

constexpr const char* kUserIdKey = "firebase_user_id";

/// By AnalyticsStatus, after Available.
constexpr std::array kTroubles{
    "Google Play Services is disabled!",     "Invalid Google Play Services setup!",
    "Google Play Services not installed!",   "Google Play Services permission error!",
    "Google Play Services update required!", "Google Play Services is currently updating!",
    "Unknown Google Play Services error!"};

/// Apart from the manager, as calls may come before there is one.
struct EarlyCalls : System {
  std::vector<std::function<void()>> functionQueue;
};

/// Not from the game's seeded stream: two installs must never share an id.
std::string NewGuid() {
  std::random_device dice;
  // A version 4 UUID: the fixed 4 marks the version, and y becomes 8, 9, a or b for the variant. A
  // drawn digit is never y, so the second test can't hit it.
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = "0123456789abcdef"[dice() % 16];
    if (digit == 'y') digit = "89ab"[dice() % 4];
  }
  return guid;
}

}  // namespace

void FirebaseManager::AddToInitialiseQueue(std::function<void()> action) {
  Runtime::Get<EarlyCalls>().functionQueue.push_back(std::move(action));
}

void FirebaseManager::OnWake() {
  FirstInstance::OnWake();
  // Asked before KeepUserId writes the key, or no session would ever count as the first.
  isFirstSession = !Preferences::HasKey(kUserIdKey);
  KeepUserId(isFirstSession ? NewGuid() : Preferences::GetString(kUserIdKey));
  analyticsManager = Owner().Get<FirebaseAnalyticsManager>();
  if (!analyticsManager) analyticsManager = Owner().Add<FirebaseAnalyticsManager>();
  messagingManager = Owner().Get<FirebaseMessagingManager>();
  if (!messagingManager) messagingManager = Owner().Add<FirebaseMessagingManager>();
}

void FirebaseManager::KeepUserId(const std::string& id) {
  persistantUserId = id;
  Preferences::SetString(kUserIdKey, id);
}

void FirebaseManager::OnStart() {
  AnalyticsService& service = Service<AnalyticsService>();
  service.SetVerbose(debugMode);
  try {
    service.CheckDependencies({*this, std::bind_front(&FirebaseManager::OnChecked, this)});
  } catch (const std::exception& error) {
    Log::Error("Failed to initialise firebase - {}", error.what());
    OnFirebaseInitialisationDone.Raise();
  }
}

void FirebaseManager::OnChecked(AnalyticsStatus status) {
  // The table starts after Available, so status 1 picks entry 0, while Available itself, as 0,
  // wraps to a huge size_t and fails the range test.
  if (const size_t trouble = static_cast<size_t>(status) - 1; trouble < kTroubles.size()) {
    Log::Error("{} Unable to initialise Firebase.", kTroubles[trouble]);
  }
  OnFirebaseInitialisationDone.Raise();
  if (status != AnalyticsStatus::Available) return;

  // Set before the event, so that calls made by its handlers go straight to the service and don't
  // join the queue.
  isInitialised = true;
  OnFirebaseInitialised.Raise();
  Start(ReplayQueue());
  FetchInstanceId();
}

Routine FirebaseManager::ReplayQueue() {
  if (debugMode) Log::Info("Firebase initialised, invoking queued functions..");
  co_await NextFrame();
  // Taken out whole, so that a call which adds to the queue can't disturb the vector being walked.
  const auto calls = std::exchange(Runtime::Get<EarlyCalls>().functionQueue, {});
  for (const auto& call : calls) Guarded(*this, call);
}

void FirebaseManager::FetchInstanceId() {
  const auto keep = [this](const std::optional<std::string>& id) {
    if (!id)
      return Log::Error("Firebase installations instance was null! Failed to get instance id");
    instanceId = *id;
    Log::Info("Firebase initialised successfully! Instance id: {}", instanceId);
  };
  try {
    Service<AnalyticsService>().FetchInstallationId({*this, keep});
  } catch (const std::exception& error) {
    Log::Error("Failed to get instance id, your device may not support firebase - {}",
               error.what());
  }
}

int64_t FirebaseManager::GetTimestamp() {
  return duration_cast<std::chrono::seconds>(Time::Date().time_since_epoch()).count();
}

std::string FirebaseManager::GetPathFriendlyIdentifier() const {
  // A copy, so uniqueGameIdentifier keeps its dots: "my.game" gives "my_game".
  std::string identifier = uniqueGameIdentifier;
  std::ranges::replace(identifier, '.', '_');
  return identifier;
}

}  // namespace vandrel
