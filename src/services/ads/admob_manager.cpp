/*
 * Wires the ad network into the game: it picks the ad IDs for the running platform and store,
 * starts the network once, then loads the first ads of each kind. Waking creates the four ad kinds
 * and starting builds their slots, so both must come before those loads. The network answers
 * through OnInitializationFinished, which starts a routine that gives the adapters time and only
 * then sets isAdMobInitialized. The ad kinds hold a reference to this object and read its flags
 * and settings.
 */
#include "services/ads/admob_manager.h"

#include <array>
#include <map>

#include "platform/consent.h"
#include "platform/device.h"
#include "platform/encoding.h"
#include "platform/storage.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/cross_platform_manager.h"
#include "services/native/tamsel_core.h"
#include "services/tenjin_manager.h"

namespace vandrel {
namespace {

constexpr const char* kTestModeKey = "admob_test_mode";
constexpr int kMostFramesPerAdapter = 5;
constexpr std::array kPrecisionNames{"Unknown", "Estimated", "PublisherProvided", "Precise"};

}  // namespace

void AdMob_Manager::OnWake() {
  FirstInstance::OnWake();
  // The empty check matters because find on an empty marker succeeds at position 0 and would put
  // every device in test mode. The preference is the 1 that OpenAdInspector saved on an earlier
  // run.
  const bool marked =
      !TestMarker.empty() && Service<Device>().Name().find(TestMarker) != std::string::npos;
  if (marked || Preferences::GetInt(kTestModeKey) == 1) debugLogging = enableTestMode = true;

  Interstitials = Owner().Add<InterstitialAds>(*this);
  Banners = Owner().Add<BannerAds>(*this);
  Rewards = Owner().Add<RewardAds>(*this, AdFormat::Rewarded);
  RewardedInterstitials = Owner().Add<RewardAds>(*this, AdFormat::RewardedInterstitial);
}

void AdMob_Manager::OnStart() {
  const PlatformAdData& data = GetPlatformAdData();
  Interstitials->BuildSlots(data.interstitialFloorData);
  Banners->BuildSlots(data.bannerFloorData);
  Rewards->BuildSlots(data.rewardFloorData);
  RewardedInterstitials->BuildSlots(data.rewardedInterstitialFloorData);

  // scrDPI starts at 160, so on the fallback one pixel counts as one dp. With a density of 320,
  // PxToDp(320) gives 320 * 160 / 320 = 160. Zero must not get through, since PxToDp divides by
  // it.
  if (const int density = TamselCore::GetDensity(); density > 0) {
    scrDPI = density;
  } else {
    Log::Error("DPI checks failed! Falling back to default!");
  }
}

const AdMob_Manager::PlatformAdData& AdMob_Manager::GetPlatformAdData() const {
  const DeviceFamily family = Service<Device>().Family();
  if (family == DeviceFamily::Ios) return platformAdData.IosAdData;
  const bool third_party = family == DeviceFamily::Android &&
                           CrossPlatformManager::GetActiveStore() != StoreKind::GooglePlay;
  return third_party ? platformAdData.ThirdPartyAndroidAdData : platformAdData.AndroidAdData;
}

bool AdMob_Manager::IsTaggedForChildDirectedTreatment() const {
  return GetPlatformAdData().tagForChildDirectedTreatment;
}

void AdMob_Manager::InitializeAdMob() {
  if (!enableAdMob) return Log::Info("AdMob is not enabled, no adverts will be triggered!");
  // Set after the enableAdMob test, so a call made while adverts are off does not use up the
  // single start: a later call with them on still goes through.
  if (std::exchange(hasAdMobInitializeBeenCalled, true)) return;
  const bool for_children = IsTaggedForChildDirectedTreatment();
  Debug("App ID: {}", GetPlatformAdData().appId);
  Debug("Child Directed Treatment: {}", for_children ? "True" : "False");
  Service<AdNetwork>().Initialize(
      {.AppId = GetPlatformAdData().appId,
       .TestDevices = TestDevices(),
       .ChildDirected = for_children,
       .UnderAgeOfConsent = for_children,
       .PauseBehindAds = true},
      {*this, std::bind_front(&AdMob_Manager::OnInitializationFinished, this)});
}

void AdMob_Manager::OnInitializationFinished(const std::vector<AdAdapter>& adapters) {
  // Listeners are told even if adverts have been switched off since the start, and one may switch
  // them off here, so enableAdMob is read afterwards.
  OnInitializationComplete.Raise(adapters);
  if (!enableAdMob) return;
  LogTiming("init_partial");
  Start(DelayedInitialisationCompletion(adapters));
}

// Takes the list by value because the routine outlives the call that starts it, and
// OnInitializationFinished only has a reference. Each adapter in turn gets up to 5 frames, and a
// late one is logged and passed over, so three that never become ready delay the ads by 3 * 5 + 1
// = 16 frames.
Routine AdMob_Manager::DelayedInitialisationCompletion(std::vector<AdAdapter> adapters) {
  Debug("AdMob Initialization Complete!");
  const AdNetwork& network = Service<AdNetwork>();
  constexpr const char* kRule = "=======================================";
  for (const AdAdapter& adapter : adapters) {
    Debug("{}", kRule);
    Debug("AdMob Adapter: {}", adapter.Name);
    Debug("{}", adapter.Description);
    int frames = 0;
    for (; !network.IsAdapterReady(adapter.Name) && frames < kMostFramesPerAdapter; ++frames) {
      co_await NextFrame();
    }
    if (network.IsAdapterReady(adapter.Name)) {
      Debug("Waited {} frames until {} was ready!", frames, adapter.Name);
    } else {
      Log::Error("Waited {} frames but {} never became ready..", frames, adapter.Name);
    }
    if (debugLogging) Log::Info("{}", kRule);
  }
  co_await NextFrame();

  // This has to be set before the loads, since LoadBannerAd requests nothing while it is false.
  // OnAdMobReady comes before the preloads so that listeners can put in their own requests first;
  // the IsLoading test then leaves alone a banner that is already on its way.
  isAdMobInitialized = true;
  LogTiming("init_full");
  OnAdMobReady.Raise();
  Rewards->LoadRewardAd(false);
  RewardedInterstitials->LoadRewardAd(false);
  if (!Banners->IsLoading(Banners->activeBannerRefId)) Banners->PreloadBannerAd();
  Interstitials->PreloadInterstitialAd();
}

AdRequest AdMob_Manager::GenerateAdRequest() const {
  return {.Personalised = IsPersonalisationGranted()};
}

bool AdMob_Manager::IsPersonalisationGranted() const {
  constexpr std::array kNames{"Unknown", "NotRequired", "Required", "Obtained"};
  const ConsentStatus status = Service<ConsentService>().Status();
  Debug("Consent status: {}", kNames.at(static_cast<size_t>(status)));
  return status != ConsentStatus::Required;
}

std::vector<std::string> AdMob_Manager::TestDevices() const {
  if (!enableTestMode) return {};
  return {"SIMULATOR", GetTestDeviceId()};
}

std::string AdMob_Manager::GetTestDeviceId() {
  try {
    return Md5Hex(GetAdvertisingId());
  } catch (const std::exception& error) {
    Log::Error("Failed to get admob device test id: {}", error.what());
    return {};
  }
}

std::string AdMob_Manager::GetAdvertisingId() {
  const bool amazon = CrossPlatformManager::GetActiveStore() == StoreKind::AmazonAppStore;
  return Service<Device>().Id(amazon ? DeviceIdKind::Advertising : DeviceIdKind::System);
}

void AdMob_Manager::OpenAdInspector() {
  if (!isAdMobInitialized) return;
  // Test devices are handed over only when the network is initialised, so turning test mode on now
  // would come too late for this run. The preference is saved for OnWake to find next time.
  if (!enableTestMode) {
    Preferences::SetInt(kTestModeKey, 1);
    return TamselCore::DisplayToastMessage(
        "Test mode enabled, restart app to test ads and use ad inspector!", true);
  }
  debugLogging = true;
  const auto closed = [](const std::optional<AdError>& error) {
    if (!error) return Log::Info("Ad inspector opened successfully!");
    Log::Error("Failed to open ad inspector! ({})", error->Message);
    TamselCore::DisplayToastMessage(fmt::format("Failed to open ad inspector ({})", error->Message),
                                    false);
  };
  Service<AdNetwork>().OpenInspector({*this, closed});
}

float AdMob_Manager::GetPixelToPointFactor() {
  return BannerAds::kBanner.Width / Service<AdNetwork>().BannerPixelWidth(BannerAds::kBanner);
}

std::string AdMob_Manager::GetErrorCodeString(int code) {
  static const std::map<int, std::string> kNames{
      {0, "INTERNAL_ERROR"},       {1, "INVALID_REQUEST"},
      {2, "NETWORK_ERROR"},        {3, "NO_FILL"},
      {8, "APP_ID_MISSING"},       {9, "MEDIATION_NO_FILL"},
      {10, "REQUEST_ID_MISMATCH"}, {11, "INVALID_AD_STRING"}};
  // A known code gives its name and any other its number: 3 becomes ERROR_CODE_NO_FILL, 5 becomes
  // ERROR_CODE_5.
  return "ERROR_CODE_" + (kNames.contains(code) ? kNames.at(code) : std::to_string(code));
}

void AdMob_Manager::AdPaidEvent(const std::string& adUnitId, const AdRevenue& revenue) const {
  const char* precision = kPrecisionNames.at(static_cast<size_t>(revenue.Precision));
  Debug("Paid event {0} (Value: {1}) (adjustedValueMicros: {1}) (Precision: {2})", adUnitId,
        revenue.Micros, precision);
  if (!TenjinManager::Instance) return;
  // JsonQuoted values bring their own quotes, whereas precision is one of four fixed names and is
  // quoted in the format itself. Doubled braces come out as single ones. Micros are millionths of
  // the currency unit, so 2500 stands for 0.0025.
  TenjinManager::Instance->LogAdMobImpressionFromJSON(fmt::format(
      R"({{"currency_code":{},"ad_unit_id":{},"response_id":{},"precision_type":"{}",)"
      R"("mediation_adapter_class_name":{},"value_micros":{}}})",
      JsonQuoted(revenue.Currency), JsonQuoted(adUnitId), JsonQuoted(revenue.ResponseId), precision,
      JsonQuoted(revenue.Adapter), revenue.Micros));
}

void AdMob_Manager::LogTiming(const char* metric) {
  FirebaseAnalyticsManager::LogEvent(TamselEventCategory::TamselScripts::ADMOB_TTL.ToString(),
                                     metric, Time::RealNow());
}

}  // namespace vandrel
