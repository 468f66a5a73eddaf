/*
 * Connects to the attribution service and passes it events, ad revenue and requests for the
 * installation id. Each call goes through Open(), which picks the key for the active store and
 * sets the account anew, or returns null when that key is blank. Connecting also needs the ads to
 * have started, so OnStart arranges further attempts for later.
 */
#include "services/tenjin_manager.h"

#include "platform/application.h"
#include "platform/log.h"
#include "services/ads/admob_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/consent/personalisation_manager.h"
#include "services/cross_platform_manager.h"

namespace vandrel {
namespace {

bool HaveAdsStarted() {
  return AdMob_Manager::Instance && AdMob_Manager::Instance->hasAdMobInitializeBeenCalled;
}

}  // namespace

void TenjinManager::OnStart() {
  // With no key nothing is subscribed, so later pauses and consent answers cause no work.
  if (Account().Key.empty()) return;
  Log::Info("Tenjin ready to connect!");
  if (HaveAdsStarted()) {
    TenjinConnect();
  } else {
    // The ads have not started, so the attempt waits for the consent requests to finish;
    // TenjinConnect checks the ads again at that point.
    PersonalisationManager::OnAuthRequestsComplete.Subscribe(*this, &TenjinManager::TenjinConnect);
  }
  // Each return from a pause connects again, which also covers ads that started after the earlier
  // attempt.
  Application::Get().Paused.Subscribe(*this, [this](bool paused) {
    if (!paused) TenjinConnect();
  });
}

AttributionAccount TenjinManager::Account() const {
  using Store = AttributionAccount::Store;
  switch (CrossPlatformManager::GetActiveStore()) {
    case StoreKind::GooglePlay:
      return {sdkKeys.google, Store::GooglePlay};
    case StoreKind::AmazonAppStore:
      return {sdkKeys.amazon, Store::Amazon};
    // Every store but Google's and Amazon's uses the Apple key and is reported as Other.
    default:
      return {sdkKeys.apple, Store::Other};
  }
}

AttributionService* TenjinManager::Open() const {
  AttributionAccount account = Account();
  if (account.Key.empty()) return nullptr;
  // Read on each call, so an instance id that becomes known later is used from the next call on.
  if (FirebaseManager::Instance) account.CustomerId = FirebaseManager::Instance->instanceId;
  account.CachesEvents = true;
  AttributionService& service = Service<AttributionService>();
  service.Use(account);
  return &service;
}

void TenjinManager::TenjinConnect() {
  AttributionService* service = Open();
  if (!service) return;
  if (AdMob_Manager::Instance && AdMob_Manager::Instance->debugLogging) {
    Log::Info("{}", HaveAdsStarted()
                        ? "Tenjin connect called!"
                        : "Could not connect to tenjin because admob has not yet initialized");
  }
  // This test stands outside the logging block, so it holds whether or not debugLogging is set.
  if (HaveAdsStarted()) service->Connect();
}

void TenjinManager::LogEvent(const std::string& eventName) {
  if (AttributionService* service = Open()) service->SendEvent(eventName, std::nullopt);
}

void TenjinManager::LogEvent(const std::string& eventName, int eventValue) {
  if (AttributionService* service = Open())
    service->SendEvent(eventName, std::to_string(eventValue));
}

void TenjinManager::LogAdMobImpressionFromJSON(const std::string& json) {
  if (AttributionService* service = Open()) service->SendAdRevenue(json);
}

std::string TenjinManager::GetInstallationId() {
  AttributionService* service = Open();
  return service ? service->InstallationId() : "";
}

}  // namespace vandrel
