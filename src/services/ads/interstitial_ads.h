#pragma once

#include "services/ads/ad_kind.h"

namespace vandrel {

/// Full-screen ads between activities. The wait screen only ever precedes an ad that has loaded, so
/// with no fill the player notices nothing.
class InterstitialAds : public AdKind {
 public:
  explicit InterstitialAds(AdMob_Manager& manager);

  bool isIntLoadingScreenActive = false;

  /// Now, after the wait screen, or as soon as it has loaded.
  void ShowInterstitialAd(bool useWaitScreen, int interstitialRefId = 0);
  void LoadInterstitialAd(bool displayImmediately, bool useWaitScreen, int interstitialRefId);
  /// Shows slot 0, or else preloads every slot.
  void LoadInterstitialAd(bool displayImmediately, bool useWaitScreen);
  void PreloadInterstitialAd();

  /// Drops the wish to show it, and keeps the ad.
  void CancelInterstitialAd(int interstitialRefId);
  void CancelInterstitialAd();
  void DestroyInterstitialAd(int interstitialRefId);
  void DestroyInterstitialAd();

  void HideInterstitialLoadingScreen();

 private:
  void Loaded(int slot) override;
  void Closed(int slot) override;
  Routine ShowInterstitialAdAfterDelay(int slot);
  void ConsentAndShowInterstitialInternal(int slot);

  std::optional<RoutineId> wait_;  ///< while the wait screen is on its way, or up
};

/// Carries the wait screen from scene to scene, and times the gap between interstitials.
class AlwaysActiveCanvasHandler : public Component {
 public:
  static inline Ref<AlwaysActiveCanvasHandler> Instance;

  Ref<Object> adLoadingContainer;
  float timeSinceLastInterstitial = 0;  ///< real seconds; at first, since the game started

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override { timeSinceLastInterstitial += Time::RealDelta(); }
};

}  // namespace vandrel
