#pragma once

#include "platform/ads.h"

namespace vandrel {

/// What the game can hear of its ads, all on the main thread.
struct AdEvents {
  using LoadFailure = Event<const std::optional<AdError>&>;

  /// Once a run, before any ad has been asked for.
  static inline Event<> OnAdMobReady;
  static inline Event<const std::vector<AdAdapter>&> OnInitializationComplete;

  static inline Event<Ad&> OnInterstitialAdReady;
  static inline Event<> OnInterstitialAdShown;
  static inline Event<> OnInterstitialAdClosed;
  static inline LoadFailure OnInterstitialAdFailedToLoad;

  static inline Event<Ad&> OnBannerAdReady;
  static inline Event<> OnBannerAdShown;
  static inline LoadFailure OnBannerAdFailedToLoad;

  static inline Event<Ad&> OnRewardAdReady;
  static inline Event<> OnRewardAdShown;
  static inline Event<const AdReward&> OnRewardAdRewarded;
  static inline Event<> OnRewardAdClosed;
  static inline Event<> OnRewardAdFailedToShow;
  static inline LoadFailure OnRewardAdFailedToLoad;

  static inline Event<Ad&> OnRewardedInterstitialAdReady;
  static inline Event<> OnRewardedInterstitialAdShown;
  static inline Event<const AdReward&> OnRewardedInterstitialAdRewarded;
  static inline Event<> OnRewardedInterstitialAdClosed;
  static inline LoadFailure OnRewardedInterstitialAdFailedToLoad;
};

}  // namespace vandrel
