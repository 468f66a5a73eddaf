/*
 * Works out the active store from the device family and the configured Android target, and at
 * start logs its name and raises the success and finished events.
 */
#include "services/cross_platform_manager.h"

#include <array>

#include "platform/device.h"
#include "platform/log.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/analytics/firebase_manager.h"

namespace vandrel {
namespace {

// Indexed by StoreKind, so the order must follow the enum; slot 3 has no enumerator, as
// MacAppStore is 4 and AppleAppStore 5.
constexpr std::array kStoreNames{"NotSpecified", "GooglePlay",   "AmazonAppStore", "",
                                 "MacAppStore",  "AppleAppStore"};

}  // namespace

StoreKind CrossPlatformManager::GetActiveStore() {
  // Families other than iOS fall through to the Android choice, which is GooglePlay when there is
  // no instance.
  if (Service<Device>().Family() == DeviceFamily::Ios) return StoreKind::AppleAppStore;
  const bool amazon = Instance && Instance->targetAndroidStore == AndroidStoreKind::AmazonAppStore;
  return amazon ? StoreKind::AmazonAppStore : StoreKind::GooglePlay;
}

std::string CrossPlatformManager::GetCleanStoreName() {
  return GetActiveStore() == StoreKind::GooglePlay ? "Play Store" : "App Store";
}

std::string CrossPlatformManager::GetUniversalPackageName() {
  return FirebaseManager::Instance->uniqueGameIdentifier;
}

void CrossPlatformManager::OnStart() {
  // Set before the events, so their listeners already read it as true.
  hasInitialized = true;
  const std::string store = kStoreNames.at(static_cast<size_t>(GetActiveStore()));
  FirebaseAnalyticsManager::LogEvent(TamselEventCategory::TamselScripts::APP_STORE, store);
  FirebaseAnalyticsManager::SetUserProperty("app_store", store);
  OnStoreInitializeSuccessful.Raise();
  OnStoreInitializeFinished.Raise();
}

void CrossPlatformManager::OnInitializeFailed(const std::string& error) {
  Log::Error("Store Initialization Failed - {}", error);
  OnStoreInitializeFailed.Raise(error);
  OnStoreInitializeFinished.Raise();
}

}  // namespace vandrel
