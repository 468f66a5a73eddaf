#pragma once

#include <string>
#include <vector>

#include "platform/log.h"
#include "services/ads/banner_ads.h"
#include "services/ads/interstitial_ads.h"
#include "services/ads/reward_ads.h"
#include "services/first_instance.h"

namespace vandrel {

/// The game's one door to the ad network. It starts the network when the consent flow says so, and
/// holds the four kinds of ad and the settings that they share.
class AdMob_Manager : public FirstInstance<AdMob_Manager>, public AdEvents {
 public:
  /// Each list has an entry for every slot of its kind.
  struct PlatformAdData {
    std::string appId;
    std::vector<AdFloorIDs> interstitialFloorData;
    std::vector<AdFloorIDs> bannerFloorData;
    std::vector<AdFloorIDs> rewardFloorData;
    std::vector<AdFloorIDs> rewardedInterstitialFloorData;
    bool tagForChildDirectedTreatment = false;
  };

  struct PlatformData {
    PlatformAdData AndroidAdData;  ///< the desktop's too
    PlatformAdData ThirdPartyAndroidAdData;
    PlatformAdData IosAdData;
  };

  static constexpr const char* kDefaultTestMarker = "x4apptester";

  bool enableAdMob = true;
  bool debugLogging = false;
  bool enableTestMode = false;
  std::string TestMarker = kDefaultTestMarker;  ///< in a device's name, it turns test mode on
  PlatformData platformAdData;

  BannerAds::BannerSizeType mainPreloadBannerType = BannerAds::BannerSizeType::SMARTBANNER;
  bool mainDisplayPreloadBannerImmediately = false;
  AdPosition mainPreloadBannerPosition = AdPosition::Top;
  bool useLegacySmartBanners = false;

  bool useInterstitialWaitScreen = true;
  Ref<Object> interstitialWaitScreen;
  float interstitialWaitTime = 1;  ///< real seconds

  float timeBetweenAdLoadRetry = 10;  ///< real seconds, times the number of the pass
  int maxAutomaticAdLoadRetries = 5;  ///< passes over a slot's floors

  // From its waking on.
  Ref<InterstitialAds> Interstitials;
  Ref<BannerAds> Banners;
  Ref<RewardAds> Rewards;
  Ref<RewardAds> RewardedInterstitials;

  bool hasAdMobInitializeBeenCalled = false;
  bool isAdMobInitialized = false;

  /// Only the first call counts.
  void InitializeAdMob();
  const PlatformAdData& GetPlatformAdData() const;
  bool IsTaggedForChildDirectedTreatment() const;
  AdRequest GenerateAdRequest() const;
  bool IsPersonalisationGranted() const;

  /// Empty outside test mode.
  std::vector<std::string> TestDevices() const;
  static std::string GetTestDeviceId();
  static std::string GetAdvertisingId();
  /// Outside test mode, it turns that on for the next run instead.
  void OpenAdInspector();

  float PxToDp(float px) const { return px * kDpPerInch / scrDPI; }
  float DpToPx(float dp) const { return scrDPI * dp / kDpPerInch; }
  static float PxToPt(float px) { return px * GetPixelToPointFactor(); }
  static float PtToPx(float pt) { return pt / GetPixelToPointFactor(); }
  static float GetPixelToPointFactor();

  static std::string GetErrorCodeString(int code);
  void AdPaidEvent(const std::string& adUnitId, const AdRevenue& revenue) const;
  /// Tells analytics how long after the game's start something happened.
  static void LogTiming(const char* metric);

  static bool IsDebugging() { return Instance && Instance->debugLogging; }
  template <class... Args>
  void Debug(fmt::format_string<Args...> format, Args&&... args) const {
    if (debugLogging)
      Log::Info("AdMob Debug - {}", fmt::format(format, std::forward<Args>(args)...));
  }

  void OnWake() override;
  void OnStart() override;

 private:
  static constexpr float kDpPerInch = 160;

  void OnInitializationFinished(const std::vector<AdAdapter>& adapters);
  Routine DelayedInitialisationCompletion(std::vector<AdAdapter> adapters);

  float scrDPI = kDpPerInch;
};

}  // namespace vandrel
