/*
 * Loads full-screen ads ahead of time and shows one on demand, by way of an optional wait screen
 * and a consent check. ShowInterstitialAd marks the slot Wanted; if no ad is ready it requests
 * one, and Loaded calls it again. Closing an ad ends the wait screen, gives the banner back and
 * loads the next ad. The wait screen hides the banner as an overlay, so
 * HideInterstitialLoadingScreen has to close that overlay exactly once. AlwaysActiveCanvasHandler
 * supplies the screen's object to the manager.
 */
#include "services/ads/interstitial_ads.h"

#include "services/ads/admob_manager.h"
#include "services/consent/personalisation_manager.h"

namespace vandrel {
namespace {

/// Real seconds that the wait screen stays for an ad that never reports back.
constexpr float kLongestWait = 3;

}  // namespace

InterstitialAds::InterstitialAds(AdMob_Manager& manager)
    : AdKind(manager, {.Format = AdFormat::Interstitial,
                       .Name = "interstitial",
                       .Title = "Interstitial",
                       .Invalid = " is an invalid interstitial ref id, increase the size of the "
                                  "interstitialId array to increase how many interstitials can be "
                                  "loaded at once.",
                       .FirstLoadMetric = "first_int_load",
                       .FailurePrefix = "interstitial_load_failed_",
                       .Ready = AdEvents::OnInterstitialAdReady,
                       .Shown = AdEvents::OnInterstitialAdShown,
                       .FailedToLoad = AdEvents::OnInterstitialAdFailedToLoad}) {}

void InterstitialAds::LoadInterstitialAd(bool displayImmediately, bool useWaitScreen,
                                         int interstitialRefId) {
  manager_.Debug("LoadInterstitialAd({}, {})", displayImmediately ? "True" : "False",
                 useWaitScreen ? "True" : "False");
  if (displayImmediately) return ShowInterstitialAd(useWaitScreen, interstitialRefId);
  // A busy slot is left before Wanted is cleared, so a preload does not cancel a show that is
  // still waiting for its ad.
  if (!IsOpen(interstitialRefId) || slots_[interstitialRefId].IsBusy()) return;
  slots_[interstitialRefId].Wanted = false;
  Request(interstitialRefId);
}

void InterstitialAds::LoadInterstitialAd(bool displayImmediately, bool useWaitScreen) {
  displayImmediately ? ShowInterstitialAd(useWaitScreen) : PreloadInterstitialAd();
}

void InterstitialAds::PreloadInterstitialAd() {
  for (int slot = 0; slot < SlotCount(); ++slot) LoadInterstitialAd(false, true, slot);
}

void InterstitialAds::ShowInterstitialAd(bool useWaitScreen, int interstitialRefId) {
  if (!IsOpen(interstitialRefId)) return;
  manager_.Debug("ShowInterstitialAd({})", useWaitScreen ? "True" : "False");
  Slot& state = slots_[interstitialRefId];
  state.Wanted = true;
  if (state.Visible) return;
  if (!state.Ready) return Request(interstitialRefId);

  if (useWaitScreen && manager_.useInterstitialWaitScreen) {
    if (manager_.interstitialWaitScreen) {
      // wait_ is shared by the slots, so a call made during a wait starts no second screen.
      if (!wait_) wait_ = Start(ShowInterstitialAdAfterDelay(interstitialRefId));
      return;
    }
    Log::Error("Wait screen enabled but no gameobject was set! Interstitial will not be delayed..");
  }
  ConsentAndShowInterstitialInternal(interstitialRefId);
}

// With the default interstitialWaitTime of 1, the ad is asked for after about 1 second and given
// up at about 4. Giving up clears Wanted, which keeps a consent flow that finishes later from
// showing the ad. The hide must come last, as it stops this very routine.
Routine InterstitialAds::ShowInterstitialAdAfterDelay(int slot) {
  manager_.Banners->HideBannerAd(true);
  co_await NextFrame();
  if (manager_.interstitialWaitScreen) manager_.interstitialWaitScreen->SetActive(true);
  isIntLoadingScreenActive = true;
  co_await RealSeconds(manager_.interstitialWaitTime);
  ConsentAndShowInterstitialInternal(slot);
  co_await RealSeconds(kLongestWait);
  CancelInterstitialAd(slot);
  HideInterstitialLoadingScreen();
}

void InterstitialAds::HideInterstitialLoadingScreen() {
  // Both Closed and the timeout end up here. An empty wait_ lets only the first do the work; a
  // second ShowBannerAd could close an overlay that belongs to something else.
  if (!wait_) return;
  Stop(*std::exchange(wait_, std::nullopt));
  if (manager_.interstitialWaitScreen) manager_.interstitialWaitScreen->SetActive(false);
  isIntLoadingScreenActive = false;
  manager_.Banners->ShowBannerAd(manager_.Banners->activeBannerRefId, false);
}

void InterstitialAds::ConsentAndShowInterstitialInternal(int slot) {
  const auto show = [this, slot] {
    // Ready is checked at this late point because the ad may have been cleared during the wait or
    // the consent flow.
    if (slots_[slot].Ready) PostToAd(slot, &Ad::Show);
  };
  if (Service<ConsentService>().CanRequestAds()) return show();
  if (!PersonalisationManager::Instance) return;
  const auto show_if_wanted = [this, slot, show] {
    if (slots_[slot].Wanted) show();
  };
  PersonalisationManager::Instance->DoAuthFlow(*this, show_if_wanted, true, "Loading");
}

void InterstitialAds::Loaded(int slot) {
  if (slots_[slot].Wanted) ShowInterstitialAd(true, slot);
}

void InterstitialAds::Closed(int slot) {
  manager_.Debug("Interstitial ad closed");
  // Cleared before the reload below, since LoadInterstitialAd skips a busy slot.
  slots_[slot].Ready = slots_[slot].Visible = false;
  AdEvents::OnInterstitialAdClosed.Raise();
  HideInterstitialLoadingScreen();
  LoadInterstitialAd(false, true, slot);
}

void InterstitialAds::CancelInterstitialAd(int interstitialRefId) {
  manager_.Debug("Got request to cancel interstitial..");
  if (Check(interstitialRefId)) slots_[interstitialRefId].Wanted = false;
}

void InterstitialAds::CancelInterstitialAd() {
  for (int slot = 0; slot < SlotCount(); ++slot) CancelInterstitialAd(slot);
}

void InterstitialAds::DestroyInterstitialAd(int interstitialRefId) {
  manager_.Debug("DestroyInterstitialAd()");
  if (Check(interstitialRefId)) Clear(interstitialRefId);
}

void InterstitialAds::DestroyInterstitialAd() {
  for (int slot = 0; slot < SlotCount(); ++slot) DestroyInterstitialAd(slot);
}

void AlwaysActiveCanvasHandler::OnWake() {
  // A later copy, such as one from a scene that is loaded again, removes itself, so the first
  // keeps its screen and its running time.
  if (Instance) return Owner().Destroy();
  Instance = this;
  Owner().Root().KeepAcrossScenes();
  AdEvents::OnInterstitialAdShown.Subscribe(*this, [this] { timeSinceLastInterstitial = 0; });
}

void AlwaysActiveCanvasHandler::OnStart() {
  // A duplicate that OnWake has told to go fails the first test, so its container does not reach
  // the manager.
  if (Instance != this || !AdMob_Manager::Instance) return;
  AdMob_Manager::Instance->interstitialWaitScreen = adLoadingContainer;
  AdMob_Manager::Instance->useInterstitialWaitScreen = true;
}

}  // namespace vandrel
