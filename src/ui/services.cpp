/*
 * Passes the screens' requests on to the ad, analytics, cross-promotion and settings services.
 * Calls that go through a manager object test it first and otherwise answer false or 0, or do
 * nothing. The only state kept here is the last component to ask for a reward video.
 */
#include "ui/services.h"

#include "core/config.h"
#include "platform/links.h"
#include "services/ads/ad_event_caller.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/crosspromo/ias_manager.h"
#include "services/service_settings.h"

namespace vandrel {

bool IsInterstitialReady() { return Config::MyAdmob && Config::MyAdmob->Interstitials->IsReady(0); }

bool IsInterstitialLoading() {
  const Ref<AdMob_Manager>& ads = Config::MyAdmob;
  // With no slots there is nothing to load, and slot 0, which is asked about below, does not
  // exist.
  if (!ads || ads->Interstitials->SlotCount() == 0) return false;
  // The first load follows as soon as the network has started.
  const bool starting = ads->hasAdMobInitializeBeenCalled && !ads->isAdMobInitialized;
  // Counting the start-up as loading keeps ShowReadyInterstitial from asking for a load of its own
  // in the meantime.
  return starting || ads->Interstitials->IsLoading(0);
}

void PreloadInterstitials() {
  if (Config::MyAdmob) Config::MyAdmob->Interstitials->PreloadInterstitialAd();
}

void ShowInterstitialAd() {
  if (Config::MyAdmob) Config::MyAdmob->Interstitials->ShowInterstitialAd(true);
}

// Has three outcomes: a ready ad is shown, one on its way is left alone, and otherwise a load is
// started. Readiness is read once, before the showing, so the result tells what was done and not
// what is ready afterwards.
bool ShowReadyInterstitial() {
  const bool ready = IsInterstitialReady();
  if (ready) {
    ShowInterstitialAd();
  } else if (!IsInterstitialLoading()) {
    PreloadInterstitials();
  }
  return ready;
}

// Without a handler this reads 0, as if an ad had only just been shown.
float SecondsSinceInterstitial() {
  const Ref<AlwaysActiveCanvasHandler>& handler = AlwaysActiveCanvasHandler::Instance;
  return handler ? handler->timeSinceLastInterstitial : 0;
}

void ShowLoadingBanner() {
  if (AdEventCaller::Instance) AdEventCaller::Instance->ShowLoadingScreenAdBanner();
}

void HideBanner() {
  if (Config::MyAdmob) Config::MyAdmob->Banners->HideBannerAd(false);
}

bool IsRewardVideoReady() { return Config::MyAdmob && Config::MyAdmob->Rewards->IsReady(0); }

void WatchRewardVideo(Component& asker, std::function<void()> pay) {
  static Ref<Component> last_asker;
  if (!Config::MyAdmob) return;
  // Each request first drops the subscription of the one before, even when the same component asks
  // again. Two presses of one button therefore leave one subscription, and one reward pays once.
  if (last_asker) AdEvents::OnRewardAdRewarded.Unsubscribe(*last_asker);
  last_asker = asker;
  AdEvents::OnRewardAdRewarded.Subscribe(asker, [&asker, pay = std::move(pay)](const AdReward&) {
    AdEvents::OnRewardAdRewarded.Unsubscribe(asker);
    pay();
  });
  Config::MyAdmob->Rewards->ShowRewardAd();
}

void RefreshSquareTiles(bool even_if_shown) {
  IAS_Manager::RefreshBanners(IASAdSize::Square, even_if_shown);
}

void RefreshTallTiles() { IAS_Manager::RefreshBanners(IASAdSize::Tall, false); }

void LogScreenView(const std::string& name) { FirebaseAnalyticsManager::LogScreen(name); }

void LogButtonClick(const std::string& name) {
  FirebaseAnalyticsManager::LogEvent(TamselEventCategory::BUTTON_CLICK, name);
}

void LogMissionComplete(const std::string& name) {
  FirebaseAnalyticsManager::LogEvent(TamselEventCategory::MISSION_COMPLETE, name);
}

void LogMissionFailed(const std::string& name) {
  FirebaseAnalyticsManager::LogEvent(TamselEventCategory::MISSION_FAILED, name);
}

bool HasStudioPage(const std::string& network) {
  return ServiceSettings::Get().StudioPages.contains(network);
}

void OpenStudioPage(const std::string& network) {
  // The test has to come first, because `at` throws for a network that has no entry.
  if (HasStudioPage(network)) OpenLink(ServiceSettings::Get().StudioPages.at(network));
}

bool HasRatePage() { return !ServiceSettings::Get().Listing.BundleId.empty(); }

void OpenRatePage() {
  if (RatingPopupManager::Instance) RatingPopupManager::Instance->OpenRateLinkURL();
}

}  // namespace vandrel
