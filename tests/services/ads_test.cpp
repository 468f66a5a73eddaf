#include "platform/application.h"
#include "services/services_test.h"
#include "ui/services.h"

namespace vandrel {
namespace {

using AdsTest = ServicesTest;
using FloorList = std::vector<AdFloorIDs> AdMob_Manager::PlatformAdData::*;

// The parameter is a pointer to a member, so Units().*GetParam() picks the unit list of one kind
// of ad and the same test runs on all four.
class AdKindTest : public ServicesTest, public testing::WithParamInterface<FloorList> {};

TEST_P(AdKindTest, WalksItsFloorsWithGrowingWaitsAndThenGivesUp) {
  Units().*GetParam() = {{{"a", "b"}}};
  network_.Fills = false;
  StartAds();
  // The waits expected below add up to 300 s, so the last 100 s of this run show that no twelfth
  // load follows.
  RunFor(400, 10);

  std::string floors;
  std::vector<int> waits;
  for (size_t i = 0; i < network_.Loads.size(); ++i) {
    floors += network_.Loads[i].Request.UnitId;
    if (i > 0) waits.push_back(std::lround(network_.Loads[i].At - network_.Loads[i - 1].At));
  }
  EXPECT_EQ(floors, "abababababa");
  // Each wait is used once after either floor before it grows: a, 10 s, b, 10 s, a, 20 s, b, 20 s
  // and so on up to the eleventh load.
  EXPECT_THAT(waits, ElementsAre(10, 10, 20, 20, 30, 30, 40, 40, 50, 50));
  EXPECT_THAT(analytics_.Heard, Contains(testing::EndsWith("_load_failed_3")).Times(1));
}

INSTANTIATE_TEST_SUITE_P(
    Ads, AdKindTest,
    testing::Values(&AdMob_Manager::PlatformAdData::interstitialFloorData,
                    &AdMob_Manager::PlatformAdData::bannerFloorData,
                    &AdMob_Manager::PlatformAdData::rewardFloorData,
                    &AdMob_Manager::PlatformAdData::rewardedInterstitialFloorData),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(AdsTest, ASuccessReturnsToTheFirstFloorAndOfflineNothingIsRetried) {
  Units().interstitialFloorData = {{{"a", "b", "c"}}};
  network_.Fills = false;
  StartAds();
  network_.Fills = true;
  // The failed load of a is followed 10 s later by one of b, so 11 s are enough, and this one is
  // filled.
  RunFor(11);
  EXPECT_EQ(network_.Loads.back().Request.UnitId, "b");

  network_.Fills = device_.Online = false;
  // Closing the ad brings the third load, which starts at a again and fails. With the device
  // offline, 30 s must then pass without a fourth, though the first wait online is only 10 s.
  network_.Loads.back().Listener.Closed();
  RunFor(30);
  ASSERT_EQ(network_.Loads.size(), 3);
  EXPECT_EQ(network_.Loads.back().Request.UnitId, "a");
}

TEST_F(AdsTest, MissingSlotsAndFloorsAreSafe) {
  ShowInterstitialAd();
  EXPECT_FALSE(IsInterstitialReady() || IsInterstitialLoading() || IsRewardVideoReady());

  Units().interstitialFloorData = {{{"a", "b", "c"}}, {{"x"}}};
  StartAds();
  // The slots are 0 and 1, so these are the numbers just outside them on either side.
  for (const int slot : {-1, 2}) {
    Ads().Interstitials->ShowInterstitialAd(true, slot);
    Ads().Interstitials->DestroyInterstitialAd(slot);
    Ads().Banners->ShowBannerAd(slot, true);
    Ads().Rewards->ShowRewardAd(slot);
    EXPECT_FALSE(Ads().Interstitials->IsReady(slot));
  }

  // The first slot leaves the shared floor past the end of the second's list.
  network_.Fills = false;
  Ads().Interstitials->DestroyInterstitialAd();
  Ads().Interstitials->LoadInterstitialAd(false, true, 0);
  RunFor(11);
  // Slot 1 has a single floor at index 0, while slot 0 has already gone on to b at index 1, so
  // this load has to come back to x.
  Ads().Interstitials->LoadInterstitialAd(false, true, 1);
  RunFrames(1);
  EXPECT_EQ(network_.Loads.back().Request.UnitId, "x");
}

TEST_F(AdsTest, WithNoFillAnInterstitialNeverShowsItsWaitScreen) {
  Units().interstitialFloorData = {{{"a"}}};
  network_.Fills = false;
  StartAds();
  ShowInterstitialAd();
  // Looks after every frame, since a single check at the end would miss a screen that came up and
  // went away again.
  for (int frame = 0; frame < 700; ++frame) {
    RunFrames(1);
    ASSERT_FALSE(Ads().interstitialWaitScreen->IsActive());
  }
}

TEST_F(AdsTest, TheWaitScreenLeadsToOneShowAndGivesTheBannerBack) {
  Units().interstitialFloorData = Units().bannerFloorData = {{{"a"}}};
  StartAds();
  // Copied now, because the loads that follow change what back() refers to.
  const AdListener interstitial = network_.Loads.back().Listener;
  ShowLoadingBanner();
  RunFrames(1);
  network_.Calls.clear();

  ShowInterstitialAd();
  ShowInterstitialAd();
  // At 0.9 s the screen is up and the banner hidden, with no show call yet; by 1.2 s the two
  // requests must have led to exactly one.
  RunFor(0.9f);
  EXPECT_TRUE(Ads().interstitialWaitScreen->IsActive());
  EXPECT_THAT(network_.Calls, ElementsAre("hide"));
  RunFor(0.3f);
  EXPECT_EQ(network_.Shows(), 1);

  interstitial.Opened();
  interstitial.Closed();
  RunFrames(5);
  EXPECT_LT(SecondsSinceInterstitial(), 0.2f);
  EXPECT_FALSE(Ads().interstitialWaitScreen->IsActive());
  EXPECT_TRUE(Ads().Banners->IsVisible(0));
  EXPECT_TRUE(IsInterstitialReady());

  ShowInterstitialAd();  // and this one never opens
  // Opened is not reported this time, so the screen has to go away by itself within 4.2 s.
  RunFor(4.2f);
  EXPECT_FALSE(Ads().interstitialWaitScreen->IsActive());
}

TEST_F(AdsTest, APostedShowOrMoveIsSkippedWhenItsAdHasGone) {
  Units().interstitialFloorData = Units().bannerFloorData = {{{"a"}}};
  StartAds();
  network_.Calls.clear();
  Ads().Interstitials->ShowInterstitialAd(false);
  Ads().Interstitials->DestroyInterstitialAd();
  // The size is that of the banner already loaded and only the position is new, so this asks for a
  // move. The banner is destroyed before RunFrames lets the posted work run.
  Ads().Banners->LoadBannerAd(network_.Loads[0].Request.Size, AdPosition::Bottom, true);
  Ads().Banners->DestroyBannerAd(true);
  RunFrames(3);
  EXPECT_THAT(network_.Calls, IsEmpty());
}

TEST_F(AdsTest, TheLoadingBannerFitsTheScreenAndWaitsForEveryOverlay) {
  Application::Get().ScreenSize = {1920, 1080};
  Units().bannerFloorData = {{{"a"}}};
  StartAds();
  ASSERT_EQ(network_.Loads.size(), 1);
  EXPECT_EQ(network_.Loads[0].Request.Size, (BannerSize{384, 329}));
  EXPECT_EQ(std::get<Int2>(network_.Loads[0].Request.Place), Int2(37, 41));
  BannerAds& banners = *Ads().Banners;
  EXPECT_FALSE(banners.IsVisible(0));

  ShowLoadingBanner();
  // These hides nest: two of them need two shows, so the first show below leaves the banner
  // hidden.
  banners.HideBannerAd(true);
  banners.HideBannerAd(true);
  banners.ShowBannerAd(0, false);
  EXPECT_FALSE(banners.IsVisible(0));
  banners.ShowBannerAd(0, false);
  EXPECT_TRUE(banners.IsVisible(0));

  banners.LoadBannerAd(BannerAds::kSmartBanner, AdPosition::Top, true);
  RunFrames(15);
  EXPECT_EQ(network_.Loads.back().Request.Size.Kind, BannerSize::Fit::Adaptive);
  EXPECT_TRUE(banners.IsVisible(0));
}

TEST_F(AdsTest, TheBannerTellsItsLoadsShowsAndOverlaysInTheDebugLog) {
  Application::Get().ScreenSize = {1920, 1080};
  Units().bannerFloorData = {{{"a"}}};
  StartAds();
  // Turned on after StartAds, so that the lines of the start are not among those compared.
  Ads().debugLogging = true;
  std::vector<std::string> lines;
  const LogListener listener([&](LogLevel, std::string_view line) {
    if (line.starts_with("AdMob Debug - ")) lines.emplace_back(line.substr(14));
  });
  BannerAds& banners = *Ads().Banners;
  ShowLoadingBanner();
  banners.HideBannerAd(true);
  banners.HideBannerAd(true);
  banners.ShowBannerAd(0, false);
  banners.ShowBannerAd(0, false);
  banners.LoadBannerAd(BannerAds::kBanner, AdPosition::Bottom, false);
  // The depth goes 1, 2, 1, 0, and the banner comes back only at 0. Sizes on the load lines read
  // width by height but on the mismatch line height by width, so 384x329 appears there as 329x384.
  EXPECT_THAT(lines, ElementsAre("LoadBannerAd(384x329, 37, 41, True, 0)", "Banner ad visible 0",
                                 "HideBannerAd(True)", "bannerOverlayDepth is now 1",
                                 "HideBannerAd(True)", "bannerOverlayDepth is now 2",
                                 "ShowBannerAd(False)", "bannerOverlayDepth was 2",
                                 "ShowBannerAd(False)", "bannerOverlayDepth was 1",
                                 "bannerOverlayDepth is now 0 setting wanted visible state to True",
                                 "Banner wanted set to prev state: True", "Banner ad visible 0",
                                 "LoadBannerAd(320x50, Bottom, False, 0)",
                                 "Loaded banner size: 329x384 does not match wanted: 50x320",
                                 "Reloading banner ad.."));
}

TEST_F(AdsTest, ARewardIsPaidOnceToTheLastScreenThatAskedAndIsStillThere) {
  Units().rewardFloorData = {{{"a"}}};
  StartAds();
  Object& shop = Make("Shop");
  Component& other = shop.Add<Component>();
  std::string paid;
  // Plays the latest video: opened, rewarded twice if watched to the end, then closed. The double
  // report must still pay once.
  const auto watch = [&](bool to_the_end) {
    RunFrames(5);
    const AdListener video = network_.Loads.back().Listener;
    video.Opened();
    for (int report = 0; to_the_end && report < 2; ++report) video.Rewarded(AdReward{});
    video.Closed();
    RunFrames(2);
  };

  WatchRewardVideo(other, [&] { paid += "cancelled "; });
  watch(false);
  WatchRewardVideo(asker_, [&] { paid += "first press "; });
  // The same asker asks again before the video plays, so this callback takes the place of the
  // first.
  WatchRewardVideo(asker_, [&] { paid += "second press"; });
  watch(true);
  WatchRewardVideo(other, [&] { paid += "gone "; });
  shop.Destroy();
  watch(true);
  EXPECT_EQ(paid, "second press");

  const int shows = network_.Shows();
  EXPECT_FALSE(IsRewardVideoReady());
  // The next video becomes ready within 5.2 s, and must not be shown on behalf of a request that
  // is over.
  RunFor(5.2f);
  EXPECT_TRUE(IsRewardVideoReady());
  EXPECT_EQ(network_.Shows(), shows);
}

TEST_F(AdsTest, AMarkedDeviceIsATestDeviceAndSlowAdaptersGetFiveFramesEach) {
  device_.Called = "my x4apptester phone";
  network_.Adapters = {{"one"}, {"two"}};
  // The frame of the first event is subtracted and that of the second added, which leaves the
  // frames between them: two adapters at five each and one more make 11.
  int64_t frames = 0;
  AdEvents::OnInitializationComplete.Subscribe(asker_,
                                               [&](auto&) { frames -= Time::FrameCount(); });
  AdEvents::OnAdMobReady.Subscribe(asker_, [&] { frames += Time::FrameCount(); });
  StartAds();
  RunFrames(10);
  EXPECT_EQ(frames, 11);
  ASSERT_EQ(network_.Setups.size(), 1);
  EXPECT_THAT(network_.Setups[0].TestDevices,
              ElementsAre("SIMULATOR", "900150983CD24FB0D6963F7D28E17F72"));
}

}  // namespace
}  // namespace vandrel
