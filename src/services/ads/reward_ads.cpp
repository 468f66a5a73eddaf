/*
 * Runs both rewarded ads and rewarded interstitials, with IsVideo separating the few steps that
 * differ. Showing sets Wanted and either shows a ready ad or requests one, in which case Loaded
 * comes back to ShowRewardAd. The outcome reaches the game through the events raised in Rewarded
 * and Closed, and a closed slot is refilled after a short pause.
 */
#include "services/ads/reward_ads.h"

#include "services/ads/admob_manager.h"

namespace vandrel {
namespace {

constexpr float kReloadDelay = 5;

}  // namespace

RewardAds::RewardAds(AdMob_Manager& manager, AdFormat format) : AdKind(manager, TraitsOf(format)) {}

// Called while the arguments for the base class are being prepared, so it cannot rely on members
// of the object. A format other than Rewarded gets the rewarded interstitial's traits.
AdKind::Traits RewardAds::TraitsOf(AdFormat format) {
  if (format == AdFormat::Rewarded) {
    return {.Format = format,
            .Name = "reward",
            .Title = "Reward",
            .Invalid =
                " is an invalid reward ad ref id, increase the size of the rewardId array to "
                "increase how many reward ads can be loaded at once.",
            .FirstLoadMetric = "first_rw_load",
            .FailurePrefix = "reward_load_failed_",
            .Ready = AdEvents::OnRewardAdReady,
            .Shown = AdEvents::OnRewardAdShown,
            .FailedToLoad = AdEvents::OnRewardAdFailedToLoad};
  }
  return {.Format = format,
          .Name = "rewarded interstitial",
          .Title = "Rewarded Interstitial",
          .Invalid =
              " is an invalid rewarded interstitial ad ref id, increase the size of the "
              "rewardedIntId array to increase how many rewarded interstitial ads can be "
              "loaded at once.",
          .FirstLoadMetric = "first_rwint_load",
          .FailurePrefix = "rewardint_load_failed_",
          .Ready = AdEvents::OnRewardedInterstitialAdReady,
          .Shown = AdEvents::OnRewardedInterstitialAdShown,
          .FailedToLoad = AdEvents::OnRewardedInterstitialAdFailedToLoad,
          .SuccessForgetsFailure = false};
}

void RewardAds::ShowRewardAd(int rewardRefId) {
  if (!IsOpen(rewardRefId)) return;
  manager_.Debug("{}()", IsVideo() ? "ShowRewardAd" : "ShowRewardedInterstitialAd");
  Slot& state = slots_[rewardRefId];
  state.Wanted = true;
  if (state.Visible) return;
  // When no ad is ready, the Wanted set above outlasts the request and makes Loaded call this
  // method again.
  state.Ready ? PostToAd(rewardRefId, &Ad::Show) : Request(rewardRefId);
}

void RewardAds::LoadRewardAd(bool displayImmediately, int rewardRefId) {
  manager_.Debug("{}({})", IsVideo() ? "LoadRewardAd" : "LoadRewardedInterstitialAd",
                 displayImmediately ? "True" : "False");
  if (displayImmediately) return ShowRewardAd(rewardRefId);
  // This returns before Wanted is cleared. If the player asks for another ad 2 seconds after
  // closing one, the refill at 5 seconds finds the slot busy and leaves that wish alone.
  if (!IsOpen(rewardRefId) || slots_[rewardRefId].IsBusy()) return;
  slots_[rewardRefId].Wanted = false;
  Request(rewardRefId);
}

void RewardAds::LoadRewardAd(bool displayImmediately) {
  if (displayImmediately) return ShowRewardAd();
  for (int slot = 0; slot < SlotCount(); ++slot) LoadRewardAd(false, slot);
}

void RewardAds::Loaded(int slot) {
  if (slots_[slot].Wanted) ShowRewardAd(slot);
}

void RewardAds::Rewarded(int slot, const std::optional<AdReward>& reward) {
  if (!IsVideo())
    return AdEvents::OnRewardedInterstitialAdRewarded.Raise(reward.value_or(AdReward{}));
  // For a rewarded ad, an empty reward means that it could not be shown. Ready and Loading are
  // cleared before the retry, while Wanted is left as it is, so Loaded can still show the ad that
  // a retry brings.
  if (reward) {
    manager_.Debug("Reward ad rewarded");
    return AdEvents::OnRewardAdRewarded.Raise(*reward);
  }
  manager_.Debug("Failed to show reward ad! Ref ID: {}", slot);
  slots_[slot].Ready = slots_[slot].Loading = false;
  AdEvents::OnRewardAdFailedToShow.Raise();
  AttemptRetry(slot);
}

void RewardAds::Closed(int slot) {
  manager_.Debug("{} ad closed", traits_.Title);
  Slot& state = slots_[slot];
  // Wanted goes too, so the refill that comes five seconds later is kept for the next request and
  // not shown on arrival.
  state.Ready = state.Visible = state.Loading = state.Wanted = false;
  (IsVideo() ? AdEvents::OnRewardAdClosed : AdEvents::OnRewardedInterstitialAdClosed).Raise();
  Start(DelayedRewardAdReload(slot));
}

Routine RewardAds::DelayedRewardAdReload(int slot) {
  co_await RealSeconds(kReloadDelay);
  LoadRewardAd(false, slot);
}

void RewardAds::DestroyRewardAd(int rewardRefId) {
  if (Check(rewardRefId)) Clear(rewardRefId);
}

void RewardAds::DestroyRewardAd() {
  for (int slot = 0; slot < SlotCount(); ++slot) DestroyRewardAd(slot);
}

}  // namespace vandrel
