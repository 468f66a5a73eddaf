#pragma once

#include "services/ads/ad_kind.h"

namespace vandrel {

/// Full-screen ads that pay the player for watching: the videos that the player asks for, and
/// rewarded interstitials, which differ from them only in whom they tell.
class RewardAds : public AdKind {
 public:
  /// `format` is one of the two rewarded ones.
  RewardAds(AdMob_Manager& manager, AdFormat format);

  /// Now, or as soon as it has loaded.
  void ShowRewardAd(int rewardRefId = 0);
  void LoadRewardAd(bool displayImmediately, int rewardRefId);
  /// Shows slot 0, or else preloads every slot.
  void LoadRewardAd(bool displayImmediately);
  void DestroyRewardAd(int rewardRefId);
  void DestroyRewardAd();

 private:
  static Traits TraitsOf(AdFormat format);
  bool IsVideo() const { return traits_.Format == AdFormat::Rewarded; }

  void Loaded(int slot) override;
  void Rewarded(int slot, const std::optional<AdReward>& reward) override;
  void Closed(int slot) override;
  Routine DelayedRewardAdReload(int slot);
};

}  // namespace vandrel
